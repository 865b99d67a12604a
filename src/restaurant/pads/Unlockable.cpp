/*
 * Answers for a purchase by asking its pad, and restores that pad from the record.
 */
#include "restaurant/pads/Unlockable.h"

#include "restaurant/pads/SpendPoint.h"

namespace restaurant {

bool Unlockable::IsUnlock() const { return buyPoint->IsPaid(); }

int Unlockable::PriceLeft() const { return buyPoint->PurchaseAmount(); }

void Unlockable::SetValue(bool isUnlock, int cashAmount) {
    if (isUnlock) {
        buyPoint->UnlockObjectWhenStart();
    } else {
        buyPoint->SetPurchaseAmount(cashAmount);
    }
    // Neither branch above emits changed, so restoring doesn't itself write to the record.
    buyPoint->changed.Connect(*this, [this] { SaveState(); });
}

}  // namespace restaurant
