#pragma once

#include "engine/scene/Signal.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// A floor pad that drains its price from the player who rests on it, and then hides and shows what was bought. Its
/// object is tagged "SpendPoint" and carries a trigger. A paid pad never shows again, whoever activates it.
class SpendPoint : public Component {
public:
    /// Shown one a second, each with a visit of the camera: what is bought first, then the pads that it leads to.
    Refs<Object> objOpen;
    /// Optional: hidden when it is paid.
    Refs<Object> objLock;
    Ref<engine::Text> textAmount;
    /// After each payment, and when it is paid.
    engine::Signal<> changed;

    /// The price left.
    int PurchaseAmount() const { return purchaseAmount; }
    /// Also fixes the step, which doesn't shrink as the price falls.
    void SetPurchaseAmount(int amount);
    bool IsPaid() const { return isPaid; }
    /// Paid, and the camera's tour is over.
    bool IsRevealed() const { return isPaid && !IsInvoking("ChangeObjToUnlock"); }

    /// Takes one frame's payment.
    void Spending();
    /// Grants what it sells, whatever is left to pay.
    void Unlock();
    /// Shows what was bought on an earlier visit, without ceremony.
    void UnlockObjectWhenStart();

    // Whether each payment buzzes. The settings' switch says so whenever it is shown or thrown.
    void OpenVabrate() { isVabrate = true; }
    void CloseVabrate() { isVabrate = false; }

protected:
    /// The last of the price has been paid in cash.
    virtual void DoingTask() {}

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void SetPriceLeft(int amount);
    void MarkPaid();
    void ChangeObjToUnlock();

    int purchaseAmount = 0;
    int deductAmount = 1;
    int index = 0;
    bool isPaid = false;
    bool isVabrate = false;
};

/// The pad of a table, which counts for the daily quests.
class DeskEatTimeBuyPoint : public SpendPoint {
    void DoingTask() override;
};

/// How much a frame takes from a pad that starts at `price`.
int CaculateDeductAmount(int price);

}  // namespace restaurant
