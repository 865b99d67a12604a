#pragma once

#include <vector>

#include "engine/storage/Fields.h"

namespace pool {

struct RoomData {
    static constexpr int kTopLevel = 5;

    /// From 1.
    int roomId = 0;
    int moneyAmountToUnlock = 0;
    /// For levels 1 to 5.
    std::vector<int> moneyToUpgrade;
    ENGINE_FIELDS(roomId, moneyAmountToUnlock, moneyToUpgrade)
    void Check(engine::FieldVisitor& check) const;
};

struct ZoneData {
    /// From 1.
    int zoneId = 0;
    /// The pool level that lifts its lock.
    int levelIndex = 0;
    int moneyAmountToUnlock = 0;
    int sodaCost = 0;
    std::vector<RoomData> roomsData;
    ENGINE_FIELDS(zoneId, levelIndex, moneyAmountToUnlock, sodaCost, roomsData)
    void Check(engine::FieldVisitor& check) const;
};

struct LevelData {
    int levelIndex = 0;
    /// How many more stars the level after the next takes.
    int levelStar = 0;
    ENGINE_FIELDS(levelIndex, levelStar)
};

/// The annex's prices, and the pool levels that its stars earn: "pool/annex.json".
struct AnnexTables {
    static constexpr int kTopLevel = 12;

    std::vector<ZoneData> zones;
    std::vector<LevelData> levelData;
    ENGINE_FIELDS(zones, levelData)
    void Check(engine::FieldVisitor& check) const;

    static const AnnexTables& Load();
};

}  // namespace pool
