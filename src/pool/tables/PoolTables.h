#pragma once

#include <string>
#include <vector>

#include "engine/storage/Fields.h"

namespace pool {

/// What one pad costs. The id is part of the pad's keys in the preferences.
struct CostTable {
    int id = 0;
    int moneyAmountToUnlock = 0;
    ENGINE_FIELDS(id, moneyAmountToUnlock)
    void Check(engine::FieldVisitor& check) const;
};

/// One step of a sunbed's upgrades, and the three models that it offers.
struct SeaSeatLevel {
    int level = 1;
    int moneyAmountToUnlock = 0;
    std::vector<int> idLevels;
    ENGINE_FIELDS(level, moneyAmountToUnlock, idLevels)
    void Check(engine::FieldVisitor& check) const;
};

/// Everything that is sold around the pool: "pool/prices.json". What is open from the start has no row.
struct PoolPrices {
    /// 0 is BuyPointReceptionPool's, 1 is ReceptionUnlock's.
    std::vector<CostTable> reception;
    std::vector<CostTable> changingRooms;
    std::vector<CostTable> seaSeats;
    std::vector<CostTable> mudBaths;
    std::vector<CostTable> saunaRooms;
    /// 0 carries towels, 1 serves the saunas.
    std::vector<CostTable> loaders;
    std::vector<CostTable> cleaners;
    std::vector<SeaSeatLevel> seaSeatLevels;
    /// 0 is the pool's, 1 the mud garden's.
    std::vector<CostTable> areas;
    ENGINE_FIELDS(reception, changingRooms, seaSeats, mudBaths, saunaRooms, loaders, cleaners, seaSeatLevels, areas)

    static const PoolPrices& Load();
};

/// The price in the row of that id. Throws when there is none.
int PriceOf(const std::vector<CostTable>& table, int id);

/// How long things take, in seconds: "pool/timings.json".
struct PoolTimings {
    // Between two couples, and a couple's stages.
    float spawnTime = 2;
    float rccTime = 0;
    float sunbedTime = 10;
    float swimmingTime = 0;
    float mudBathTime = 0;
    float saunaTime = 0;
    // Work.
    float cleanTime = 0;
    float timeToReceive = 0;
    // Trouble: a pipe's next leak, the next thief of either kind, and how long the player must stand by one.
    float timeToDirtyMin = 0;
    float timeToDirtyMax = 0;
    float sneakerSpawnTime = 0;
    float thiefSpawnTime = 5;
    float timeToExit = 0;
    // Offers: the next pickup, and the music pad's return.
    float timeToSpawnItem = 0;
    float timeToActiveStage = 0;
    ENGINE_FIELDS(spawnTime, rccTime, sunbedTime, swimmingTime, mudBathTime, saunaTime, cleanTime, timeToReceive,
                  timeToDirtyMin, timeToDirtyMax, sneakerSpawnTime, thiefSpawnTime, timeToExit, timeToSpawnItem,
                  timeToActiveStage)
    void Check(engine::FieldVisitor& check) const;

    static const PoolTimings& Load();
};

/// A kind of item that an ad lends: a row of "pool/items.json".
struct ItemAdsSO {
    /// Its row, and the avatar's `idItemUsed` meanwhile.
    int idItem = 0;
    std::string nameItem;
    float speed = 0;
    float timeUsing = 0;
    ENGINE_FIELDS(idItem, nameItem, speed, timeUsing)
    void Check(engine::FieldVisitor& check) const;

    static const ItemAdsSO& Load(int idItem);
};

}  // namespace pool
