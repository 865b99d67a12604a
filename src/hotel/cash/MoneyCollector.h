#pragma once

#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "hotel/Forward.h"

namespace hotel {

class Money;

/// A pile of cash. Payments land on it as bills, and the player's magnet takes all at once. Its object carries a
/// trigger.
class MoneyCollector : public Component {
public:
    /// Its root carries a Money.
    engine::Template moneyPrefab;
    /// The feet of its stacks, in the pile's own space.
    std::vector<Vec3> moneyTargets{Vec3{}};
    /// How high a stack grows before it starts again at its foot.
    float height = 1.0f;
    /// What one bill is worth.
    int dividend = 10;
    /// The most that it holds; the rest of a payment is lost.
    int limitMoney = 50;
    /// Optional: a pooled label with a Text somewhere in it, which hides itself.
    engine::Template obj;

    engine::Signal<> collected;

    int SumMoney() const { return sumMoney; }
    /// The bills appear at `position` and fly onto the pile.
    void AddMoney(Vec3 position, int moneyEarn);
    /// Shows "+ " and the amount over the pile.
    void SpawnAmountCash(int amountCash);

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Money& SpawnMoney(Vec3 position);
    void GiveTo(Object& player);

    /// Oldest first. A bill that lands where an older one lies takes its place, so there are never more than the
    /// stacks hold.
    Refs<Money> spawnedMoney;
    /// The place of the next bill, counted through the stacks and up, and round again.
    int index = 0;
    int sumMoney = 0;
    bool checkPlayerIsTrigger = false;
};

}  // namespace hotel
