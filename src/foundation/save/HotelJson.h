#pragma once

#include <optional>
#include <vector>

#include "engine/storage/Fields.h"

// Field names are the stored format, odd spellings included. Flags are 0 or 1, and a `purchareAmount` is the price
// still to pay on the thing's pad.

namespace foundation {

/// A room or a staff member as a new player finds it: its id and its first price.
struct PricedId {
    int id = 0;
    int price = 0;
};

/// What the first record needs to know of a zone in the scene.
struct ZoneOutline {
    int id = 0;
    int moneyToExpand = 0;
    int toiletPrice = 0;
    std::vector<PricedId> rooms;
    std::optional<PricedId> cleaner;
};

struct RoomJson {
    /// The `idInterior` of a room whose new level's design is still to be chosen.
    static constexpr int kChoosing = -1;

    int id = 0;
    int level = 0;
    int idInterior = 0;  ///< The chosen design, or kChoosing.
    int purchareAmount = 0;
    int isOpened = 0;
    int isUpgraded = 0;  ///< 1 while this room carries its zone's upgrade offer.
    ENGINE_FIELDS(id, level, idInterior, purchareAmount, isOpened, isUpgraded)
};

struct ToiletJson {
    int id = 0;
    int isUnlocked = 0;
    int purchareAmount = 0;
    ENGINE_FIELDS(id, isUnlocked, purchareAmount)
};

struct CleanerJson {
    int id = 0;
    int level = 0;
    int isUnlocked = 0;
    int purchareAmount = 0;
    int manyLevelIsUpgradeCleaner = 0;  ///< Upgrade rounds credited to the cleaner.
    ENGINE_FIELDS(id, level, isUnlocked, purchareAmount, manyLevelIsUpgradeCleaner)
};

/// One wing of the hotel. Its id is its index; rooms and cleaners are found by their ids.
struct ZoneJson {
    int id = 0;
    int purchareAmount = 0;
    int isOpened = 0;
    ToiletJson toiletJson;
    std::vector<RoomJson> rooms;
    std::vector<CleanerJson> cleaners;
    ENGINE_FIELDS(id, purchareAmount, isOpened, toiletJson, rooms, cleaners)

    /// Appends a locked cleaner unless the zone already has a cleaner's record.
    void AddCleanerIfNone(PricedId cleaner);
};

struct LoaderJson {
    int id = 0;
    int level = 0;
    int isUnlock = 0;
    int purchareAmount = 0;
    int manyLevelIsUpgradeLoader = 0;
    ENGINE_FIELDS(id, level, isUnlock, purchareAmount, manyLevelIsUpgradeLoader)
};

struct StorageJson {
    std::vector<LoaderJson> loaders;
    ENGINE_FIELDS(loaders)

    void AddLoader(PricedId loader);
};

struct ReceptionistJson {
    int id = 0;
    int level = 0;
    int isUnlocked = 0;
    int purchareAmount = 0;
    int manyLevelIsUpgradeCleaner = 0;
    ENGINE_FIELDS(id, level, isUnlocked, purchareAmount, manyLevelIsUpgradeCleaner)
};

struct DeskJson {
    std::vector<ReceptionistJson> receptionist;
    ENGINE_FIELDS(receptionist)

    void AddReceptionist(PricedId added);
};

struct ParkingManJson {
    int id = 0;
    int purchaseAmount = 0;
    int isUnlock = 0;
    ENGINE_FIELDS(id, purchaseAmount, isUnlock)
};

struct ParkingJson {
    int id = 0;
    int level = 0;
    int isOpened = 0;
    int purchareAmount = 0;
    int manyLevelUp = 0;
    std::vector<ParkingManJson> parkingManJsons;
    ENGINE_FIELDS(id, level, isOpened, purchareAmount, manyLevelUp, parkingManJsons)

    void AddParkingMan(PricedId attendant);
};

struct LobbyJson {
    StorageJson storageJson;
    DeskJson deskJson;
    ParkingJson parkingJson;
    ENGINE_FIELDS(storageJson, deskJson, parkingJson)
};

/// Everything that lasts of one hotel. Its id is its index in the user record.
struct HotelJson {
    int id = 0;
    int isOpened = 0;
    int gemAmount = 0;  ///< In the first hotel, the balance that all modes share.
    int cashAmount = 100;
    int totalCashAmount = 100;  ///< All the cash ever collected here.
    int expAmount = 0;
    int level = 1;
    int isSetValue = 0;  ///< 0 until the zones were first set up.
    std::vector<ZoneJson> zones;
    LobbyJson lobbyJson;
    /// Levels reached whose level-up rewards are still to be paid. Older saves have none.
    std::vector<int> unclaimedLevels;
    ENGINE_FIELDS(id, isOpened, gemAmount, cashAmount, totalCashAmount, expAmount, level, isSetValue, zones, lobbyJson,
                  unclaimedLevels)

    /// Appends the zone as a new player finds it: only zone 0 and its room 0 are open.
    void AddZones(const ZoneOutline& outline);
};

}  // namespace foundation
