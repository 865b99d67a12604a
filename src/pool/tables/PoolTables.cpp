/*
 * Fetches the pool's prices, timings and items by table name, and holds the rules that their rows
 * must meet. Prices are looked up by id, items by their place in the list.
 */
#include "pool/tables/PoolTables.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/storage/DataTable.h"

namespace pool {

void CostTable::Check(engine::FieldVisitor& check) const {
    check.That(moneyAmountToUnlock > 0, "moneyAmountToUnlock", "must be above 0");
}

void SeaSeatLevel::Check(engine::FieldVisitor& check) const {
    check.That(moneyAmountToUnlock > 0, "moneyAmountToUnlock", "must be above 0");
    check.That(idLevels.size() == 3, "idLevels", "must name three models");
}

const PoolPrices& PoolPrices::Load() { return engine::Table<PoolPrices>("pool/prices"); }

int PriceOf(const std::vector<CostTable>& table, int id) {
    // The first row with the id wins; a duplicate further down is ignored.
    const auto row = std::ranges::find(table, id, &CostTable::id);
    if (row == table.end()) throw engine::DataError(fmt::format("pool/prices.json: a list has no row with id {}", id));
    return row->moneyAmountToUnlock;
}

void PoolTimings::Check(engine::FieldVisitor& check) const {
    check.That(cleanTime > 0, "cleanTime", "must be above 0");
    // Intruder::ChaseProgress divides by it.
    check.That(timeToExit > 0, "timeToExit", "must be above 0");
    check.That(thiefSpawnTime > 0, "thiefSpawnTime", "must be above 0");
    // Equal bounds pass: 30 and 30 is accepted, while 0 and 30 or 40 and 30 are refused.
    check.That(timeToDirtyMin > 0 && timeToDirtyMin <= timeToDirtyMax, "timeToDirtyMin",
               "must be above 0 and at most timeToDirtyMax");
}

const PoolTimings& PoolTimings::Load() { return engine::Table<PoolTimings>("pool/timings"); }

void ItemAdsSO::Check(engine::FieldVisitor& check) const {
    check.That(speed > 0, "speed", "must be above 0");
    check.That(timeUsing > 0, "timeUsing", "must be above 0");
}

// The id is the index, counted from 0, so the rows must stand in the order of their ids. An id
// past the end throws.
const ItemAdsSO& ItemAdsSO::Load(int idItem) { return engine::Table<std::vector<ItemAdsSO>>("pool/items").at(idItem); }

}  // namespace pool
