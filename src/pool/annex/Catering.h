#pragma once

#include "foundation/core/Singleton.h"
#include "pool/guests/GuestBase.h"

namespace pool {

/// The annex's restaurant, bar and vending machines. They keep queues and answer look-ups; nothing sends guests there.

class DiningTable : public Component {
public:
    bool isFilled = false;
};

/// Its tables lie below it.
class RestaurantManager : public foundation::Singleton<RestaurantManager> {
public:
    Points restaurantWaitPoints;

    // Found.
    Refs<DiningTable> diningTables;

    Refs<GuestCouple> waitCouples;

    Ref<DiningTable> GetAvailableDiningTable() const;
    Ref<PointController> GetAvailableRestaurantWaitPoint() const { return FirstFree(restaurantWaitPoints); }

private:
    void OnFindReferences() override { diningTables = FindParts<DiningTable>(*this); }
    void OnUpdate() override;
};

class BarManager : public foundation::Singleton<BarManager> {
public:
    Ref<Object> opened;
    Points barWaitPoints;

    /// None while the bar is locked.
    Ref<PointController> GetBarWaitPointAvailable() const;
};

/// Walks to the bar, and leaves with its ItemRoot shown.
class BarGuest : public GuestBase {
public:
    void Initialize(PointController& barWaitPoint, Object& exitPoint);
    bool CheckArrivedBar() const { return goToBar && ReachedDestination(); }
    void ExitHotel() override;

private:
    void OnUpdate() override;

    bool goToBar = false;
};

/// It lies below a SodaRoom. A receiver below it, if there is one, shows whether it is empty.
class VendingMachine : public Component {
public:
    bool isFilled = false;

    int SodaAmount() const { return sodaAmount; }
    void SetSodaAmount(int amount);
    bool IsAvailable() const;

private:
    void OnCreate() override { SetSodaAmount(sodaAmount); }

    int sodaAmount = 3;
};

/// Knows the vending machines below it.
class VendingMachineManager : public foundation::Singleton<VendingMachineManager> {
public:
    Ref<VendingMachine> GetVendingMachineAvailable() const;
};

}  // namespace pool
