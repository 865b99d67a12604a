#pragma once

#include "hotel/pads/BuyPoint.h"

namespace hotel {

/// Hires the receptionist of the ReceptionistManager above it, from level 2. It unlocks the receptionist's object.
class ReceptionistBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<ReceptionistCtrl> receptionistCtrl;

    bool IsOwned() const override;

private:
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

/// Hires the loader that is its first object to unlock. Nothing but an earlier pad's `objToUnlock` shows loader 0's,
/// which zone 1 then unlocks; zone 4 shows loader 1's.
class LoaderBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<LoaderCtrl> loaderCtrl;

    bool IsOwned() const override;

private:
    void OnFindReferences() override;
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

/// Opens the car park above it, and unlocks the branch with its gate, spawner and pile. Nothing but an earlier pad's
/// `objToUnlock` shows it; zone 2 unlocks it.
class ParkingBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<ParkingManager> parking;

    bool IsOwned() const override;

private:
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

/// Hires the attendant of the ParkingManManager above it. It unlocks the attendant's object.
class ParkingManBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<ParkingManCtrl> parkingManCtrl;

    bool IsOwned() const override;

private:
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

}  // namespace hotel
