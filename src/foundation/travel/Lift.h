#pragma once

#include "engine/scene/Component.h"

namespace foundation {

class UIMapManager;

/// The lift's cabin. Standing in it for `timeMap` seconds opens its panel, once per visit. Its object carries a trigger
/// and the animator of its doors.
class MapChange : public engine::Component {
public:
    float timeMap = 2;
    engine::Ref<UIMapManager> uiMap;

    /// How much of the wait is over, from 0 to 1.
    float Progress() const { return engine::Clamp01(stood / timeMap); }
    void SetDoorsOpen(bool open) const;

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    float stood = 0;
};

/// Keeps the doors of the lift above it open while the player is in its trigger.
class ElevatorDetector : public engine::Component {
    void OnFindReferences() override { mapChange = Self().GetInParents<MapChange>(); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<MapChange> mapChange;
};

}  // namespace foundation
