#pragma once

#include "hotel/pads/Upgrade.h"

namespace hotel {

/// An upgrade pad whose levels are put on offer one at a time, by the hotel's progress. After each purchase it turns
/// invisible while the camera shows the change, and comes back if another level is on offer.
class OfferedUpgrade : public Upgrade {
public:
    /// The child that holds all that is seen of the pad.
    Ref<Object> face;

    bool IsOnSale() const override { return isReady && IsRunning(); }
    /// Puts one more level on offer, if the table has one.
    void Offer();
    /// Shows or hides the pad by what is saved.
    void Refresh();

protected:
    virtual bool IsOwnerAtWork() const = 0;
    /// Levels on offer and not yet bought.
    virtual int ManyUpgrade() const = 0;
    virtual void SaveManyUpgrade(int count) = 0;
    /// Saves the level. Returns the experience that it earns.
    virtual int Raise(int level) = 0;
    virtual Routine ShowChange() = 0;

private:
    void UnlockObject() final;
    Routine ShowAndReturn();

    bool isReady = true;
};

/// Upgrades the cleaner of the CleanerManager above it. It lies still, beside the cleaner and not under it.
class UpgradeCleaner : public OfferedUpgrade {
public:
    // Found.
    Ref<CleanerCtrl> cleanerCtrl;

private:
    Rung CurrentRung() const override;
    int PriceOf(int level) const override;
    void SavePurchase() override;
    bool IsOwnerAtWork() const override;
    int ManyUpgrade() const override;
    void SaveManyUpgrade(int count) override;
    int Raise(int level) override;
    Routine ShowChange() override;
};

/// Upgrades all loaders of the LoaderManager above it together. The first loader's record keeps its price and offers.
class UpgradeLoader : public OfferedUpgrade {
public:
    // Found.
    Refs<LoaderCtrl> loaderCtrls;

private:
    Rung CurrentRung() const override;
    int PriceOf(int level) const override;
    void SavePurchase() override;
    bool IsOwnerAtWork() const override;
    int ManyUpgrade() const override;
    void SaveManyUpgrade(int count) override;
    int Raise(int level) override;
    Routine ShowChange() override;
};

/// Adds slots to the car park above it.
class UpgradeParking : public OfferedUpgrade {
public:
    // Found.
    Ref<ParkingManager> parkingManager;

private:
    Rung CurrentRung() const override;
    int PriceOf(int level) const override;
    void SavePurchase() override;
    bool IsOwnerAtWork() const override;
    int ManyUpgrade() const override;
    void SaveManyUpgrade(int count) override;
    int Raise(int level) override;
    Routine ShowChange() override;
};

}  // namespace hotel
