/*
 * Holds what the restaurant keeps between runs as a tree of plain records: a UserJson lists the
 * restaurants, and a restaurant nests its dining areas, lobby, kitchen, bars and toilets. The
 * ENGINE_FIELDS line of a struct names the members that are stored, so a new member has to be
 * added there too. SaveGameManager finds entries by position, so taking one out of the middle of a
 * list would shift all that follow it to wrong ids.
 */
#pragma once

#include <vector>
#include "engine/storage/Fields.h"

namespace restaurant {

// Field names are the stored format. Every list is indexed by id, flags are 0 or 1, and the `cashAmount` of a thing
// that is bought is the price still to pay on its pad. Fields that nothing uses are kept as they were read.

struct EatTimeJson {
    // Counts within one area: table 0 of area 0 and table 0 of area 1 are two entries, which is
    // why SaveStateEatTime takes both ids.
    int id = 0;
    int idSkinDesk = 0;
    int idSkinChair = 0;
    int isUnlock = 0;
    int cashAmount = 0;
    ENGINE_FIELDS(id, idSkinDesk, idSkinChair, isUnlock, cashAmount)
};

struct PoleJson {
    int id = 0;
    int idSkin = 0;
    // Picks the profile row that sets what the show pays. The price of the pole comes from the
    // first row, whatever the level.
    int level = 0;
    int isUnlock = 0;
    int cashAmount = 0;
    ENGINE_FIELDS(id, idSkin, level, isUnlock, cashAmount)
};

// Waiters are stored in this type too, so a change of its fields changes their entries as well.
struct CleanerJson {
    int id = 0;
    int isUnlock = 0;
    int idSkin = 0;
    int cashAmount = 0;
    int level = 0;
    ENGINE_FIELDS(id, isUnlock, idSkin, cashAmount, level)
};

using WaiterJson = CleanerJson;

struct EatAreaJson {
    int id = 0;
    int isUnlock = 0;
    int idSkin = 0;
    int cashAmount = 0;
    std::vector<EatTimeJson> eatTimeJsons;
    std::vector<PoleJson> poleJsons;
    std::vector<CleanerJson> cleanerJsons;
    std::vector<WaiterJson> waiterJsons;
    ENGINE_FIELDS(id, isUnlock, idSkin, cashAmount, eatTimeJsons, poleJsons, cleanerJsons, waiterJsons)
};

struct EatZoneJson {
    int id = 0;
    std::vector<EatAreaJson> eatAreaJsons;
    ENGINE_FIELDS(id, eatAreaJsons)
};

struct ReceptionistJson {
    int id = 0;
    int isUnlock = 0;
    int idSkin = 0;
    int cashAmount = 0;
    ENGINE_FIELDS(id, isUnlock, idSkin, cashAmount)
};

struct LobbyAreaJson {
    int id = 0;
    int idSkin = 0;
    int cashAmount = 0;
    int isUnlock = 0;
    std::vector<ReceptionistJson> receptionistJsons;
    ENGINE_FIELDS(id, idSkin, cashAmount, isUnlock, receptionistJsons)
};

struct LobbyJson {
    std::vector<LobbyAreaJson> lobbyAreas;
    ENGINE_FIELDS(lobbyAreas)
};

// Has no `cashAmount`, unlike the things bought on a pad, so SaveStateFood sets its fields itself.
struct FoodJson {
    int id = 0;
    int isUnlock = 0;
    int levelFood = 0;
    ENGINE_FIELDS(id, isUnlock, levelFood)
};

struct KitchenJson {
    int id = 0;
    int isUnlock = 0;
    int idSkin = 0;
    int idSkinMenu = 0;
    int cashAmount = 0;
    std::vector<FoodJson> foods;
    ENGINE_FIELDS(id, isUnlock, idSkin, idSkinMenu, cashAmount, foods)
};

struct BarmanJson {
    int id = 0;
    int isUnlock = 0;
    int idSkin = 0;
    int level = 0;
    int cashAmount = 0;
    ENGINE_FIELDS(id, isUnlock, idSkin, level, cashAmount)
};

struct BarJson {
    int id = 0;
    int isUnlock = 0;
    int idSkin = 0;
    int cashAmount = 0;
    std::vector<BarmanJson> barmanJsons;
    ENGINE_FIELDS(id, isUnlock, idSkin, cashAmount, barmanJsons)
};

struct BarZoneJson {
    int id = 0;
    int isUnlock = 0;
    std::vector<BarJson> barJsons;
    ENGINE_FIELDS(id, isUnlock, barJsons)
};

struct ToiletAreaJson {
    int id = 0;
    int isUnlock = 0;
    int cashAmount = 0;
    int idSkin = 0;
    int level = 0;
    ENGINE_FIELDS(id, isUnlock, cashAmount, idSkin, level)
};

struct ToiletZoneJson {
    std::vector<ToiletAreaJson> toiletAreaJsons;
    ENGINE_FIELDS(toiletAreaJsons)
};

/// Everything that lasts of one restaurant.
struct RestaurantJson {
    int id = 0;
    int isUnlock = 0;
    // What a new restaurant starts with: LoadRestaurant names only the id and the flag of an entry
    // that it adds, so this default stands. It is the restaurant's own cash, not a price left to
    // pay.
    int cashAmount = 200;
    int gemAmount = 0;  ///< Unused: gems are shared, and live in "User.json".
    int expAmount = 0;
    // Counts from 1, where the levels of staff, poles and food count from 0.
    int levelExp = 1;
    EatZoneJson eatZoneJsons;
    LobbyJson lobbyJson;
    KitchenJson kitchenJson;
    BarZoneJson barZoneJson;
    ToiletZoneJson toiletZoneJson;
    ENGINE_FIELDS(id, isUnlock, cashAmount, gemAmount, expAmount, levelExp, eatZoneJsons, lobbyJson, kitchenJson,
                  barZoneJson, toiletZoneJson)
};

/// The root of "UserRestaurant.json".
struct UserJson {
    static constexpr const char* kFileName = "UserRestaurant.json";

    int idSkin = 0;
    std::vector<RestaurantJson> restaurantJsons;
    ENGINE_FIELDS(idSkin, restaurantJsons)
};

}  // namespace restaurant
