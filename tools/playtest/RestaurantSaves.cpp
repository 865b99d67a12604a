/*
 * Makes restaurant saves in two launches: the hotel's, for the shared record with the gems, and
 * then the restaurant's own, for its record file. The record is loaded, reset, filled, edited and
 * saved in that order, and each launch commits its files before it is killed.
 */
#include "playtest/RestaurantSaves.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/SharedSave.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace playtest {

using restaurant::RestaurantJson;
using restaurant::UserJson;

void PrepareRestaurant(Bot& bot, const std::function<void(RestaurantJson&)>& edit, int gems) {
    // Only the hotel makes a new player's shared record.
    bot.LaunchInto("Game");
    foundation::SharedSave::Current()->SaveGemAmount(gems);
    engine::SaveFiles::Get().Commit();
    bot.Kill();

    bot.LaunchInto("Restaurant");
    foundation::RecordFile file{UserJson::kFileName};
    UserJson user;
    file.Load(user);
    user.restaurantJsons.at(0) = {.isUnlock = 1};
    // Comes before the lists are indexed below, because at() throws when an entry is missing.
    restaurant::Restaurant().AddValue(user.restaurantJsons.at(0));
    RestaurantJson& record = user.restaurantJsons.at(0);
    record.barZoneJson.barJsons.at(0).isUnlock = 1;
    record.eatZoneJsons.eatAreaJsons.at(0).eatTimeJsons.at(0).isUnlock = 1;
    // Runs after the defaults, so the caller can also take back the first bar or table.
    edit(record);
    file.Save(user);
    engine::Prefs::SaveInt("TutRestaurant", 1);
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

void PrepareBuiltRestaurant(Bot& bot) {
    PrepareRestaurant(bot, [](RestaurantJson& record) {
        OwnEverything(record);
        // OwnEverything leaves the foods alone, so they are unlocked here.
        for (auto& food : record.kitchenJson.foods) food.isUnlock = 1;
        record.cashAmount = 1250;
    });
}

void OwnEverything(RestaurantJson& record) {
    // Takes lists of different entry types in one call, as long as the entries have an isUnlock.
    const auto own = [](auto&... lists) {
        (std::ranges::for_each(lists, [](auto& entry) { entry.isUnlock = 1; }), ...);
    };
    // Only the first eating area is filled, and likewise the first bar's barmen and the first
    // lobby area below.
    auto& area = record.eatZoneJsons.eatAreaJsons.at(0);
    own(area.eatTimeJsons, area.poleJsons, area.cleanerJsons, area.waiterJsons);
    own(record.barZoneJson.barJsons, record.barZoneJson.barJsons.at(0).barmanJsons);
    own(record.lobbyJson.lobbyAreas.at(0).receptionistJsons, record.toiletZoneJson.toiletAreaJsons);
}

RestaurantJson SavedRestaurant() {
    UserJson user;
    // Reads the file on each call, so changes that the game hasn't saved yet don't show.
    foundation::RecordFile(UserJson::kFileName).Load(user);
    return user.restaurantJsons.at(0);
}

}  // namespace playtest
