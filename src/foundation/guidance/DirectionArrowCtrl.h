#pragma once

#include "engine/scene/Component.h"

namespace foundation {

class DestinationArrowCtrl;

/// A pooled arrow that floats in front of the player and points to a place. It is the root of
/// `FXManager::directionArrow`.
class DirectionArrowCtrl : public engine::Component {
public:
    /// The visible child, pointing along +z.
    engine::Ref<engine::Object> arrow;
    /// Nearer to the finish than this, the arrow is not shown.
    float distanceLimit = 3.0f;
    float distanceFromPointStart = 1.5f;

    void SetPoint(engine::Ref<engine::Object> start, engine::Ref<engine::Object> finish);
    /// Makes it go away with the marker. Showing the arrow unties it, so call this afterwards.
    void SetDestination(engine::Ref<DestinationArrowCtrl> marker) { destination = marker; }
    /// It goes back to the pool at its next update. "DirectionArrowDone" does this to every arrow.
    void Done() { isDone = true; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void Direction();

    engine::Ref<engine::Object> pointStart;
    engine::Ref<engine::Object> pointFinish;
    engine::Ref<DestinationArrowCtrl> destination;
    bool isDone = false;
};

}  // namespace foundation
