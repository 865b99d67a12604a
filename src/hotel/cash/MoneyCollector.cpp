/*
 * Keeps a pile's cash as a sum and shows it as stacked bills. The two are counted apart: when the
 * stacks are full the oldest bill goes, but the sum keeps growing up to its limit. When the magnet
 * touches the trigger, the whole sum goes to the game manager and the bills to the player.
 */
#include "hotel/cash/MoneyCollector.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/ObjectPooling.h"
#include "foundation/core/Tags.h"
#include "hotel/cash/Money.h"
#include "hotel/state/GameManager.h"

namespace hotel {
namespace {

constexpr float kBillThickness = 0.15f;
/// So that a height of exactly so many bills holds that many.
constexpr float kHeightTolerance = 1e-3f;
constexpr int kMostBillsInFlight = 16;

}  // namespace

void MoneyCollector::AddMoney(Vec3 position, int moneyEarn) {
    // What goes over the limit is dropped: with a limit of 100 and 90 lying there, 20 adds only
    // 10.
    const int accepted = std::min(moneyEarn, limitMoney - sumMoney);
    if (accepted <= 0) return;
    sumMoney += accepted;

    const int stacks = static_cast<int>(moneyTargets.size());
    // A height of 0.45 holds 3 layers and 0.5 holds 4; even a height of 0 holds one.
    const int layers = std::max(1, static_cast<int>(std::ceil(height / kBillThickness - kHeightTolerance)));
    // One bill for each `dividend` begun: 25 at 10 a bill makes three. `dividend` must be above
    // zero for the loop to end.
    for (int left = accepted; left > 0; left -= dividend) {
        // `index` and the list advance together and are reset together, so the oldest bill lies
        // just where the next one goes.
        if (std::ssize(spawnedMoney) == stacks * layers) {
            spawnedMoney.front()->Self().Destroy();
            spawnedMoney.erase(spawnedMoney.begin());
        }
        // Fills a layer across all stacks before the next: with 4 stacks, place 6 is layer 1 on
        // stack 2, 0.15 up.
        const int place = index++ % (stacks * layers);
        const int layer = place / stacks;
        const Vec3 stackPlace = moneyTargets[place % stacks] + kBillThickness * static_cast<float>(layer) * engine::kUp;

        Money& bill = SpawnMoney(position);
        spawnedMoney.emplace_back(bill);
        // With the magnet in reach the bill stays where it appeared, since the next OnTriggerStay
        // sends it to the player.
        if (!checkPlayerIsTrigger) bill.GotoMoneyCollecter(Self().ToWorld(stackPlace));
    }
}

Money& MoneyCollector::SpawnMoney(Vec3 position) {
    return moneyPrefab.Instantiate({.position = Self().ToLocal(position), .parent = &Self()}).Require<Money>();
}

void MoneyCollector::SpawnAmountCash(int amountCash) {
    if (!obj) return;
    Object& label = foundation::ObjectPooling::Instance()->GetGameObject(obj, Position());
    // Set before the label is shown, since a pooled one may still carry an earlier amount.
    label.GetInChildren<engine::Text>(engine::Search::IncludeInactive)->Set(fmt::format("+ {}", amountCash));
    label.SetActive(true);
}

void MoneyCollector::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::kMagnet)) return;
    // Set even when the pile is empty, so that AddMoney knows of the magnet before the first bill.
    checkPlayerIsTrigger = true;
    if (sumMoney > 0) GiveTo(other.Self());
}

void MoneyCollector::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kMagnet)) checkPlayerIsTrigger = false;
}

void MoneyCollector::GiveTo(Object& player) {
    // The sum is emptied as it is handed over, so the next OnTriggerStay doesn't pay it again.
    GameManager::Instance()->AddMoney(std::exchange(sumMoney, 0));
    index = 0;
    const Refs<Money> bills = std::exchange(spawnedMoney, {});
    for (int i = 0; i < std::ssize(bills); ++i) {
        // Only the newest 16 fly: of 20 bills the first 4 are destroyed at once. With 16 or fewer
        // all of them fly.
        if (i < std::ssize(bills) - kMostBillsInFlight) {
            bills[i]->Self().Destroy();
        } else {
            bills[i]->GotoPlayer(player);
        }
    }
    foundation::PlaySfx(foundation::AudioTypeHash::MoneyCollect);
    collected.Emit();
}

}  // namespace hotel
