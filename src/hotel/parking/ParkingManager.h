#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

class CarController;

/// The car park. Its object stays active. Somewhere below it are a ParkingBuyPoint, an UpgradeParking, a
/// MoneyCollector, a ParkingManManager and, in the branch that the pad unlocks, the components of Cars.h.
class ParkingManager : public foundation::MoskSingleton<ParkingManager> {
public:
    /// The places of the queue, head first. Only the head's is inside the gate's trigger.
    Refs<Object> carPoints;
    /// Where an admitted car drives, in a straight line, to park. All stand on this one point, best out of sight.
    Ref<Object> endPos;
    float parkingTime = 20.0f;
    /// The gate, with the triggers "open" and "close".
    Ref<Animator> anim;

    // Found.
    Ref<ParkingBuyPoint> buyPoint;
    Ref<UpgradeParking> upgradeParking;
    Ref<MoneyCollector> moneyCollector;
    Ref<ParkingManCtrl> parkingManCtrl;

    Saved<foundation::ParkingJson> parkingJson;
    /// The player or the attendant stands at the control point.
    bool isTouchedPaker = false;

    bool IsOpened() const { return parkingJson->isOpened != 0; }
    int FreeSlots() const;

    void SetValue(const foundation::ParkingJson& saved);
    /// Tells the upgrade pad and the attendant's pad whether the car park is open.
    void Unlock();

    bool HasRoomInQueue() const { return carsInQueue.size() < carPoints.size(); }
    void Enqueue(CarController& car);
    bool IsNextInQueue(const CarController& car) const;
    /// Lets the head of the queue in, and takes its fee.
    void AdmitNext();
    void SetGateOpen(bool open);

private:
    void OnFindReferences() override;
    void OnCreateInstance() override;
    void OnEnable() override;

    Refs<CarController> carsInQueue;
    Refs<CarController> carsInParking;
    bool isGateOpen = false;
};

}  // namespace hotel
