#pragma once

#include "hotel/pads/Pad.h"

namespace hotel {

/// A pad that sells something once, and then disappears. The thing's owner finds the pad and prices it.
class BuyPoint : public Pad {
public:
    /// Hidden until it is bought. The list may end in further pads, which are revealed up to the first one already
    /// paid.
    Refs<Object> objToUnlock;
    /// Optional: hidden once it is bought.
    Refs<Object> objToHide;

    /// Optional: what shows only while it takes payment (the price), and only while it is locked (a lock or a hint).
    /// Zone pads, the first loader's and the car park's are seen locked.
    Refs<Object> openFace;
    Refs<Object> lockedFace;
    /// A free pad: the first tick unlocks it.
    bool notSpendToOpen = false;

    virtual bool IsOwned() const = 0;
    bool IsOnSale() const override { return checkUnlock && IsRunning(); }
    void SetCheckUnlock(bool takesPayment);
    /// Shows the pad unless what it sells is owned.
    void Reveal();

    /// At load: takes the saved price, and shows the thing instead of the pad when it is owned.
    void Restore(int priceLeft);

protected:
    /// Records the purchase and puts the thing to work. Returns the experience that it earns.
    virtual int Unlock() = 0;
    /// What the camera shows afterwards.
    virtual Object& Subject() const = 0;

private:
    void UnlockObject() final;
    void ShowPurchase();

    bool checkUnlock = true;
};

}  // namespace hotel
