#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Singleton.h"

namespace foundation {

/// A pooled marker on the ground that shows a place, and steps aside while the player stands in its trigger.
/// It is the root of `FXManager::destinationArrow`, beside a trigger.
class DestinationArrowCtrl : public engine::Component {
public:
    /// The styles of the ring on the ground, of which one shows. The hotel asks for 0 to 6, mostly 1 (a spot to clean)
    /// and 2 (a place to go); a style beyond the list shows no ring.
    std::vector<engine::Ref<engine::Object>> potisions;
    /// Bounces above the ring.
    engine::Ref<engine::Object> arrow;

    void SetIdToutorial(int style);
    int IdToutorial() const { return idToutorial; }
    /// It goes back to the pool at its next update. "DestinationArrowDone" does this to every marker.
    void Done() { isDone = true; }
    bool IsDone() const { return isDone; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Show(bool shown);

    int idToutorial = 0;
    bool isDone = false;
};

/// The markers that a tutorial has registered, so that it can finish them and leave the others be.
class DestinationArrowManager : public Singleton<DestinationArrowManager> {
public:
    std::vector<engine::Ref<DestinationArrowCtrl>> destinationArrowCtrls;

    void CloseDestinationArrowCtrl();
};

}  // namespace foundation
