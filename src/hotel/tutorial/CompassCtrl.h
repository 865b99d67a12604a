#pragma once

#include "hotel/Forward.h"

namespace hotel {

/// The compass, which takes the camera to a few pads that can be paid now. Its object stays active.
class CompassCtrl : public Component {
public:
    Ref<engine::Button> button;

    void FindBuyPoint();
    bool IsFinding() const { return finding.IsRunning(); }

private:
    void OnFindReferences() override;

    Routine Finding();

    /// The buy pads, then the upgrade pads.
    Refs<Pad> listCompass;
    engine::RoutineHandle finding;
};

}  // namespace hotel
