#pragma once

#include "foundation/core/Bus.h"
#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

/// The parking attendant. Its object is tagged "Parker", carries a trigger and stands inside the PackingInteractive's.
class ParkingManCtrl : public Component {
public:
    int id = 0;

    // Found.
    Ref<ParkingManBuyPoint> buyPoint;

    Saved<foundation::ParkingManJson> parkingManJson;

    void SetValue(const std::vector<foundation::ParkingManJson>& parkingManJsons);
};

/// The parent of the attendant and its pad, which it shows once both the car park and zone 5 are open.
class ParkingManManager : public Component {
private:
    void OnFindReferences() override;

    void OpenBuyPointParkingMan();

    Ref<ParkingManBuyPoint> buyPoint;
    /// One of the two is open.
    bool isEnoughCondition = false;
    // It hears these while the car park is still closed, too.
    bus::Subscription open;
    bus::Subscription close;
};

}  // namespace hotel
