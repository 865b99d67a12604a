#pragma once

#include "engine/ui/Sprite.h"
#include "hotel/pads/BuyPoint.h"

namespace hotel {

/// Opens a zone. It lies in an earlier zone, and its first object to unlock is the "Opened" branch of the one it opens.
class ZoneBuyPoint : public BuyPoint {
public:
    /// Part of the locked face: shows the level needed.
    Ref<engine::Text> textLock;
    /// For the message that explains the lock.
    engine::Sprite icon;

    // Found.
    Ref<ZoneCtrl> zoneCtrl;

    bool IsOwned() const override;
    bool IsPreviousZoneOpen() const;
    bool IsLevelReached() const;
    /// Unlocks the pad when both of those hold.
    void CheckEnoughToExpand();

private:
    void OnFindReferences() override;
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

/// Buys the room above it. It unlocks the room's "Opened" branch.
class RoomBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<RoomCtrl> room;

    bool IsOwned() const override;

private:
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

/// Hires the cleaner of the CleanerManager above it. It unlocks the cleaner's object.
class CleanerBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<CleanerCtrl> cleanerCtrl;

    bool IsOwned() const override;

private:
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

/// Opens the toilet area above it. It unlocks the branch that holds the toilet points.
class ToiletBuyPoint : public BuyPoint {
public:
    // Found.
    Ref<ToiletController> toiLetCtrl;

    bool IsOwned() const override;

private:
    void SavePurchase() override;
    int Unlock() override;
    Object& Subject() const override;
};

}  // namespace hotel
