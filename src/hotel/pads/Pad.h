#pragma once

#include "foundation/core/Keys.h"
#include "hotel/Forward.h"

namespace keys {
/// A pad has asked for cash, and there is none.
BELLHOP_KEY(OutOfCash);
}  // namespace keys

namespace hotel {

/// A floor pad that drains its price, slice by slice, from the player who rests on it. Its object carries a trigger.
class Pad : public Component {
public:
    /// Shows the price left.
    Ref<engine::Text> moneyAmountText;

    int PurchaseAmount() const { return purchaseAmount; }
    /// Also fixes the slice, which doesn't shrink as the price falls.
    void SetPurchaseAmount(int price);
    /// Whether it is there and takes payment.
    virtual bool IsOnSale() const = 0;

    void StartSpend();
    void StopSpend();
    bool IsSpending() const { return IsInvoking("Spend"); }
    /// Grants what it sells, whatever is left to pay.
    void Complete();

protected:
    /// Records the price left.
    virtual void SavePurchase() = 0;
    virtual void UnlockObject() = 0;

private:
    void OnDisable() override { StopSpend(); }

    void Spend();
    void SetPriceLeft(int price);

    int purchaseAmount = 0;
    int moneyDeduct = 0;
};

/// How much a tick takes from a pad that starts at `price`.
int SliceFor(int price);

/// The burst over something that has just been bought or upgraded.
void ShowUnlockBurst(const Object& subject);

}  // namespace hotel
