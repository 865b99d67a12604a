/*
 * Keeps the queue at the desk filled. `FillQueue` brings in the first couples one by one, and
 * `Advance` replaces each head that leaves. Both spawn through `SpawnCustomer`, which lowers the
 * shared `spawnCount` and sends everyone to their places again.
 */
#include "hotel/guests/CustomerSpawner.h"

#include <algorithm>

#include <numeric>

#include "engine/timing/Random.h"
#include "hotel/guests/Multiple.h"

namespace hotel {

const engine::Template& CustomerSpawner::Deck::Draw(const std::vector<engine::Template>& models) {
    if (undrawn.empty()) {
        undrawn.resize(models.size());
        std::iota(undrawn.begin(), undrawn.end(), 0);
    }
    // An index is picked, not a position, so it can be erased by value. With two models the order
    // may be 0, 1, 1, 0: a refill can repeat the last one.
    const int drawn = engine::Random::Pick(undrawn);
    std::erase(undrawn, drawn);
    return models[drawn];
}

Routine CustomerSpawner::FillQueue() {
    while (spawnCount > 0) {
        co_await engine::Seconds(timeDelay);
        // Checked again because `Advance` may have used up the last arrival during the delay.
        if (spawnCount > 0) SpawnCustomer();
    }
}

void CustomerSpawner::Advance() {
    // The queue must not be empty here. One leaves and one arrives, so its length stays within
    // `cuePoints`, beyond which `at` would throw.
    customers.erase(customers.begin());
    SpawnCustomer();
}

void CustomerSpawner::SpawnCustomer() {
    auto& couple = customerPrefab.Instantiate({Position(), Self().Rotation()}).Require<Multiple>();
    couple.exitPoint = exitPoint;
    const engine::Template& male = males.Draw(maleCustomer);
    couple.SetCustomer(male, females.Draw(femaleCustomer));
    customers.emplace_back(couple);
    ArrangeCustomersInQue();
    spawnCount = std::max(spawnCount - 1, 0);
}

void CustomerSpawner::ArrangeCustomersInQue() {
    for (std::size_t i = 0; i < customers.size(); ++i) customers[i]->QueueAt(*cuePoints.at(i));
}

}  // namespace hotel
