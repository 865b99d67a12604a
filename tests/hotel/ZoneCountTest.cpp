/*
 * Builds hotels whose number of zones differs from the plan's and checks that they can be walked,
 * are walled in and take over smaller saves. A ZoneCount guard changes the plan while it is in
 * scope. The first test keeps it to the end, so the game itself runs with fewer zones; the other
 * two drop it between preparing the save and launching, so a smaller save meets the full plan.
 */
#include <algorithm>
#include <ranges>

#include "HotelTest.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "engine/physics/Physics.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/pads/ZonePads.h"
#include "playtest/HotelSaves.h"
#include "playtest/Walk.h"

namespace hotel {
namespace {

namespace plan = content::plan;
using engine::Vec3;

/// The hotel is built with this many zones for as long as it lives.
class ZoneCount {
public:
    explicit ZoneCount(int zones) { plan::SetZoneCount(zones); }
    // Goes back to the plan's own count and not to the one set before, so guards must not be
    // nested.
    ~ZoneCount() { plan::SetZoneCount(plan::kZoneCount); }
    ZoneCount(const ZoneCount&) = delete;
    ZoneCount& operator=(const ZoneCount&) = delete;
};

/// The most zones, up to the plan's, that leave the last row's middle zone alone in it.
constexpr int kAloneAtTheBack = plan::kZoneCount - (plan::kZoneCount + 2) % 3;
// The result is one more than a multiple of three: a plan of 12 would give 12 - 14 % 3 = 10. Above
// 3 it is at least 4, so a full row stands in front of the lone zone.
static_assert(kAloneAtTheBack > 3);

using Zones = HotelTest;

TEST_F(Zones, AShortLastRowIsWalledInAndEveryZoneCanBeWalked) {
    const ZoneCount count(kAloneAtTheBack);
    playtest::PrepareBuiltHotel(bot);
    bot.LaunchInto("Game");
    bot.Wait(1);
    ASSERT_EQ(Hotel().listZones.size(), std::size_t(kAloneAtTheBack));
    EXPECT_EQ(Writer().userJson.hotelList.at(0).zones.size(), std::size_t(kAloneAtTheBack));
    for (int zone = 0; zone < kAloneAtTheBack; ++zone) {
        EXPECT_TRUE(playtest::CanWalkTo(bot, plan::ZoneOrigin(zone) + Vec3(0, 0, plan::Cell(1, 1).z))) << zone;
    }

    // Nothing is built beside the last zone or behind it, so its own walls close its gallery and its corridor.
    const int last = kAloneAtTheBack - 1;
    const Vec3 gallery = plan::ZoneOrigin(last) + Vec3(0, 0.5f, -plan::kHallWidth / 2);
    const Vec3 corridorEnd = plan::ZoneOrigin(last) + Vec3(1, 0.5f, -plan::ZoneDepth() + 1);
    for (const auto& [from, way] : {std::pair(gallery, Vec3(1, 0, 0)), std::pair(gallery, Vec3(-1, 0, 0)),
                                    std::pair(corridorEnd, Vec3(0, 0, -1))}) {
        // The gallery rays start on the zone's middle line, so a side wall is about half a zone's
        // width away; the half unit is slack.
        const auto hit = engine::Physics::Raycast({from, way});
        EXPECT_TRUE(hit && hit->distance < plan::kZoneHalfWidth + 0.5f) << "a wall toward " << way.x << ", " << way.z;
    }
}

TEST_F(Zones, ASaveFromAHotelWithAZoneFewerKeepsItAllAndAddsTheZoneClosed) {
    {
        const ZoneCount fewer(plan::kZoneCount - 1);
        playtest::PrepareBuiltHotel(bot);
    }
    bot.LaunchInto("Game");
    bot.Wait(1);
    ASSERT_EQ(Writer().userJson.hotelList.at(0).zones.size(), std::size_t(plan::kZoneCount));
    for (int id = 0; id + 1 < plan::kZoneCount; ++id) {
        EXPECT_TRUE(Zone(id).IsOpened()) << id;
        EXPECT_TRUE(std::ranges::all_of(Zone(id).rooms, [](const auto& room) { return room->IsOpened(); })) << id;
    }
    EXPECT_EQ(Game().Cash(), 2500);

    const ZoneCtrl& added = Zone(plan::kZoneCount - 1);
    EXPECT_FALSE(added.IsOpened());
    EXPECT_TRUE(std::ranges::none_of(added.rooms, [](const auto& room) { return room->IsOpened(); }));
    // The pad that sells a zone belongs to the zone before it, so it is looked up there by the
    // zone it points to.
    const auto& pads = Zone(plan::ZoneBefore(added.id)).buyPoints;
    const auto pad = std::ranges::find(pads, &added, [](const auto& each) { return each->zoneCtrl.Get(); });
    ASSERT_NE(pad, pads.end());
    EXPECT_TRUE((*pad)->Self().ActiveInHierarchy());
    EXPECT_TRUE((*pad)->IsPreviousZoneOpen());
    EXPECT_TRUE(playtest::CanWalkTo(bot, (*pad)->Self()));
}

TEST_F(Zones, AZoneAddedToASaveTakesItsTurnOfRoomUpgrades) {
    {
        const ZoneCount fewer(plan::kZoneCount - 1);
        playtest::PrepareBuiltHotel(bot);
    }
    // The player opens the added zone, with all its rooms and its cleaner.
    bot.LaunchInto("Game");
    const int added = plan::kZoneCount - 1;
    foundation::ZoneJson& zone = Writer().userJson.hotelList.at(0).zones.at(added);
    zone.isOpened = 1;
    for (auto& room : zone.rooms) room.isOpened = 1;
    for (auto& cleaner : zone.cleaners) cleaner.isUnlocked = 1;
    // The edits touch only the record, so they must be written before the crash to be found after
    // it.
    Writer().SaveGameEs();
    Crash();

    EXPECT_TRUE(Room(0, added).upgradeRoom->IsOnSale());
    for (const auto& room : Zone(added).rooms | std::views::drop(1)) EXPECT_FALSE(room->upgradeRoom->IsOnSale());
}

}  // namespace
}  // namespace hotel
