#include "restaurant/pads/Unlockable.h"

#include "restaurant/pads/SpendPoint.h"

namespace restaurant {

bool Unlockable::IsUnlock() const { return buyPoint->IsPaid(); }

void Unlockable::SetValue(bool isUnlock, int cashAmount) {
    if (isUnlock) {
        buyPoint->UnlockObjectWhenStart();
    } else {
        buyPoint->SetPurchaseAmount(cashAmount);
    }
}

}  // namespace restaurant
