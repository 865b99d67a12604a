#pragma once

#include "hotel/pads/Pad.h"

namespace hotel {

/// A pad that raises the level of something already owned.
class Upgrade : public Pad {
public:
    /// Optional: one more of them shows than the owner's level.
    Refs<Object> stars;

    bool IsOnSale() const override { return IsRunning(); }

protected:
    /// Where the owner stands on its ladder of levels.
    struct Rung {
        int level = 0;
        int topLevel = 0;
        /// What is left of a price partly paid; 0 when none is.
        int savedPrice = 0;
    };

    virtual Rung CurrentRung() const = 0;
    virtual int PriceOf(int level) const = 0;

    /// Shows the pad with the next level's price, or hides it. At the top level it always hides.
    void SetAmountBuy(bool offered);
};

/// Raises a room by a level and opens the design picker. It lies anywhere under its room.
class UpgradeRoom : public Upgrade {
public:
    // Found.
    Ref<RoomCtrl> room;

    using Upgrade::SetAmountBuy;

private:
    Rung CurrentRung() const override;
    int PriceOf(int level) const override;
    void SavePurchase() override;
    void UnlockObject() override;
};

}  // namespace hotel
