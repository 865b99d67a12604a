#pragma once

#include <string>
#include <utility>

#include "engine/scene/Signal.h"
#include "pool/Forward.h"

namespace pool {

/// A floor pad that takes the cash of the player who rests on it. Its object carries a trigger, and is hidden once it
/// is paid.
class Pad : public Component {
public:
    /// Optional, both: the price left as a bare "1,0k", and an image that fills as it is paid.
    Ref<engine::Text> purchaseAmountText;
    Ref<engine::Image> fill;

    engine::Signal<> paid;

    int PurchaseAmount() const { return purchaseAmount; }
    void SetPurchaseAmount(int full, int left);
    /// A stored price of 0 is the full one.
    void RestorePrice(int full, int stored);
    /// The preference that keeps the price left.
    void SetKey(std::string key) { dataKey = std::move(key); }
    /// Only sets the key: the run state writes the file, together with the cash that paid it.
    void SavePurchaseAmount(int amount) const;
    /// One tick of payment.
    void ReduceMoney(int amount);
    /// Grants what it sells, whatever is left to pay, and saves the pool.
    void Complete();
    /// False for a pad that asks for an ad instead.
    bool TakesCash() const { return fullPrice > 0; }

protected:
    /// The tick that finds this much left, or less, is the last.
    int lastTickAt = 1;

private:
    int purchaseAmount = 0;
    int fullPrice = 0;
    std::string dataKey;
};

/// A pad that opens something. The `opened` object of its owner is shown too, and need not be listed.
class BuyPointController : public Pad {
public:
    /// Shown under confetti, and hidden, when it is paid and at every later start.
    Refs<Object> unlockObjects;
    Refs<Object> hideObjects;
    /// Optional: what the camera visits and shows afterwards, before the next pads.
    Refs<Object> objectsToMoveCam;
    /// The next pads, which appear as the camera reaches them: the objects of their owners, or in the annex their own.
    Refs<Object> unlockBuyPoints;
};

/// A pad that upgrades a sunbed.
class UpgradePointController : public Pad {};

/// Asks for an ad when the player has rested on it for a second. Its object carries a trigger.
class AdPad : public Component {
public:
    /// Fills during that second.
    Ref<engine::Image> fillAmount;

    engine::Signal<> rewarded;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    engine::TweenHandle motion;
    /// One visit asks for one ad.
    bool hasFilled = false;
};

}  // namespace pool
