/*
 * Checks the hotel's arithmetic, tables and save repair without a bot or a scene. The first tests
 * feed plain numbers to the price, tip and income rules. The middle one adds up the experience in
 * the loaded tables and compares it with the gates. The last two run Repair on an empty and a
 * damaged record, with a fresh one as the source of what is missing.
 */
#include <gtest/gtest.h>

#include "content/scenes/hotel/FloorPlan.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/Pad.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/UserRecord.h"
#include "hotel/tables/ExpSO.h"
#include "hotel/tables/LobbyProfile.h"

namespace hotel {
namespace {

TEST(HotelRules, ASliceGrowsWithThePrice) {
    // The pairs sit on both sides of each step at 50, 200, 500 and 800; the slice grows by 5 from
    // the step's own price on.
    const std::pair<int, int> cases[] = {{1, 5},    {49, 5},   {50, 10},  {199, 10}, {200, 15},
                                         {499, 15}, {500, 20}, {799, 20}, {800, 25}};
    for (const auto& [price, slice] : cases) EXPECT_EQ(SliceFor(price), slice) << price;
}

TEST(HotelRules, ATipIsTheNearerEndOfItsRange) {
    EXPECT_EQ(TipFor(15, 10, 20, 0), 10);
    EXPECT_EQ(TipFor(16, 10, 20, 0), 20);
    // The tip is chosen first and the bonus comes after: 14 is nearer to 10, and 10 with 25
    // percent is 12.5, cut to 12. An exact middle, as 15 above, goes to the lower end.
    EXPECT_EQ(TipFor(14, 10, 20, 25), 12);
}

TEST(HotelRules, AnIncomeBonusIsAtLeastOne) {
    EXPECT_EQ(WithHotelIncome(20, 0), 20);
    // 3 percent of 20 is less than 1 and would vanish as a whole number, so it is raised to 1;
    // without a bonus nothing is added.
    EXPECT_EQ(WithHotelIncome(20, 3), 21);
    EXPECT_EQ(WithHotelIncome(20, 10), 22);
}

/// What a zone yields by itself: its rooms, their free designs, and its cleaner with all upgrades.
int ExperienceOf(int idZone) {
    const ZoneProfile& zone = ZoneProfile::Load(idZone);
    int exp = 0;
    for (int id = 0; id < content::plan::kRoomsPerZone; ++id) {
        const RoomSO& room = zone.Room(id);
        // A new hotel already has the first room of the first zone, so opening it earns nothing.
        if (idZone > 0 || id > 0) exp += room.roomProfiles[RoomSO::kFirstLevel].exp;
        for (int level = RoomSO::kFirstLevel + 1; level <= room.TopLevel(); ++level) {
            exp += room.roomProfiles[level].listRoom[0].exp;
        }
    }
    // A round of room upgrades puts one level of the cleaner on offer.
    EXPECT_GE(zone.Room(0).TopLevel() - RoomSO::kFirstLevel, zone.cleanerSO.TopLevel());
    for (const CleanerProfile& level : zone.cleanerSO.level) exp += level.expEarn;
    return exp;
}

TEST(HotelTables, EveryGateAndTheLastLevelAreReachedWithoutGemsOrAds) {
    const ExpSO& levels = ExpSO::Load();
    const LobbyProfile& lobby = LobbyProfile::Load();
    int exp = ExperienceOf(0);
    for (int id = 1; id < std::ssize(ZoneProfile::LoadAll()); ++id) {
        // The sum holds just the zones before this one, since a gate has to be reached before its
        // own zone can yield anything. No value from LevelFor means that the last level is passed,
        // so the top level stands in for it.
        EXPECT_GE(levels.LevelFor(exp).value_or(levels.TopLevel()), ZoneProfile::Load(id).starToOpenZone) << id;
        exp += ExperienceOf(id);
    }

    exp += lobby.receptionistSO.level[0].expEarn + lobby.parkingManProfile.exp + lobby.loaderSO.level[0].expEarn;
    for (const LoaderProfile& level : lobby.loaderSO.level) exp += level.expEarn;
    // No value here means that everything together carries the player past the last level.
    EXPECT_EQ(levels.LevelFor(exp), std::nullopt);
}

foundation::UserJson FreshUser() {
    foundation::HotelJson hotel{.isOpened = 1};
    // The prices of 30 and 40 let the tests recognise which room was filled in from this record.
    for (int id : {0, 1}) hotel.AddZones({id, 300, 50, {{0, 30}, {1, 40}}, foundation::PricedId{id, 100}});
    for (int id : {0, 1}) hotel.lobbyJson.storageJson.AddLoader({id, 200});
    return InitSave(hotel, 3);
}

TEST(HotelRecord, AnEmptyRecordIsFilledIn) {
    foundation::UserJson user;
    Repair(user, FreshUser(), 0);
    EXPECT_EQ(user.toutorials.size(), 7u);
    EXPECT_EQ(user.listSkins.size(), 3u);
    EXPECT_EQ(user.hotelList.at(0).zones.at(1).rooms.at(1).purchareAmount, 40);
}

TEST(HotelRecord, ADamagedRecordIsClampedAndKeepsWhatIsSound) {
    foundation::UserJson user = FreshUser();
    foundation::HotelJson& hotel = user.hotelList[0];
    hotel.level = 999;
    hotel.cashAmount = 1234;
    hotel.zones.pop_back();
    // The room with id 0 is left out, and the one that stays has a level and a design beyond its
    // table.
    hotel.zones[0].rooms = {{.id = 1, .level = 9, .idInterior = 7, .isOpened = 1}};
    hotel.zones[0].cleaners[0] = {.level = 5, .manyLevelIsUpgradeCleaner = 3};
    hotel.lobbyJson.storageJson.loaders = {{.id = 0, .level = 1, .isUnlock = 1}};
    // Repair runs at each start, so a second run on a repaired record must change nothing.
    for (int start = 0; start < 2; ++start) Repair(user, FreshUser(), 0);

    EXPECT_EQ(hotel.level, ExpSO::Load().TopLevel());
    EXPECT_EQ(hotel.cashAmount, 1234);
    ASSERT_EQ(hotel.zones.size(), 2u);
    const foundation::ZoneJson& zone = hotel.zones[0];
    ASSERT_EQ(zone.rooms.size(), 2u);
    // The saved room keeps its place at the front; its level comes down from 9 to 3 and its design
    // from 7 to 2.
    EXPECT_EQ(std::pair(zone.rooms[0].level, zone.rooms[0].idInterior), std::pair(3, 2));
    ASSERT_EQ(zone.cleaners.size(), 1u);
    // Level 5 comes down to the top level 2, where no upgrade is left, so the 3 on offer become 0.
    EXPECT_EQ(std::pair(zone.cleaners[0].level, zone.cleaners[0].manyLevelIsUpgradeCleaner), std::pair(2, 0));
    EXPECT_EQ(hotel.lobbyJson.storageJson.loaders.at(1).level, 1);
    // The zone that the record lacked has the turn to upgrade a room, as a new hotel's zones have.
    EXPECT_EQ(hotel.zones[1].rooms[0].isUpgraded, 1);
    EXPECT_EQ(hotel.zones[1].rooms[1].isUpgraded, 0);
}

}  // namespace

}  // namespace hotel
