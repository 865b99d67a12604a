/*
 * Checks where the player can go and what the guests do, in hotels with different numbers of open
 * zones. It first pushes at a taken room's door, then tests the walls with one, four and all but
 * one of the zones open, and last walks the full hotel while a watch follows the guests' poses.
 * Each part prepares its own save and launches the game itself. Two further scenarios repeat it
 * all with one room more or fewer in each zone.
 */
#include <algorithm>
#include <set>

#include "content/scenes/hotel/FloorPlan.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Find.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/guests/Customer.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/toilets/ToiletController.h"
#include "playtest/Ads.h"
#include "playtest/HotelSaves.h"
#include "playtest/Places.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

namespace plan = content::plan;
using engine::FindAll;
using engine::Object;
using engine::Ref;
using engine::Vec3;

// Takes the sideways place from the zone's origin and only the depth from the cell, so the point
// stays in line with the origin whatever the row.
Vec3 InCorridor(int zone, int row) { return plan::ZoneOrigin(zone) + Vec3(0, 0, plan::Cell(row, 1).z); }

/// Only the lobby and the open zones can be walked in, and each next zone's pad can be reached.
void CheckTheWalls(Bot& bot, int openZones) {
    // openZones has to be less than the count of zones, because the last step walks to the pad of
    // the zone with that number.
    PrepareBuiltHotel(bot, openZones);
    bot.LaunchInto("Game");
    bot.Wait(2);
    for (int zone = 0; zone < plan::ZoneCount(); ++zone) {
        // Zones count from 0: with 4 open, zones 0 to 3 need a way in and zone 4 and those after
        // it must have none.
        bot.ExpectEqual(CanWalkTo(bot, InCorridor(zone, 1)), zone < openZones, fmt::format("a way into zone {}", zone));
    }
    for (const Vec3& outside : {Vec3(0, 0, 17), plan::kCarQueue[1], Vec3(17, 0, 10), Vec3(-13.2f, 0, 1)}) {
        bot.Expect(!CanWalkTo(bot, outside), "the player is kept off the road and the lawns");
    }
    for (const auto& room : FindAll<hotel::RoomCtrl>()) {
        for (const auto& spot : room->Spots()) {
            bot.Expect(CanWalkTo(bot, spot->Position()), "a way to " + spot->Self().Path());
        }
    }
    // The pad's place is relative to the zone from which the next one is bought, hence the sum of
    // that zone's origin and the pad.
    WalkPastAds(bot, plan::ZoneOrigin(plan::ZoneBefore(openZones)) + plan::ZonePad(openZones));
    bot.Milestone(fmt::format("the site of zone {}", openZones));
    bot.Quit();
}

/// Watches that guests keep out of the furniture, and strike each pose only at a place that was made for it.
class GuestWatch {
public:
    // Gathers the places from the running scene, so the game has to be launched first. They are
    // filed under the name of the animation state that belongs there, which is what Look compares
    // with.
    explicit GuestWatch(Bot& bot) : bot(bot) {
        for (const auto& room : FindAll<hotel::RoomCtrl>()) {
            for (const auto& point : room->roomBedPoint) places["Sleep"].push_back(point);
        }
        for (const auto& toilet : FindAll<hotel::ToiletPoint>()) places["Pee"].push_back(toilet->Self());
        for (const auto& seat : bot.See<hotel::LobbyManager>()->waitingPoints)
            places["SittingWC"].push_back(seat->Self());
    }

    void Look() {
        for (const auto& guest : FindAll<hotel::Customer>()) {
            bot.Expect(engine::Navigation::NearestPoint(guest->Position(), 0.5f).has_value(),
                       "guests keep to the floor");
            const auto posed = places.find(guest->anim->StateName());
            // Poses without places of their own, such as any state not filed above, may be struck
            // anywhere.
            if (posed == places.end()) continue;
            const auto place = std::ranges::find_if(posed->second, [&](const Ref<Object>& at) {
                return engine::FlatDistance(at->Position(), guest->Position()) < 0.2f;
            });
            bot.Expect(place != posed->second.end(),
                       fmt::format("a guest in the pose {} is at its place", posed->first));
            // A place counts as used only when the guest also faces its way, to within about 8
            // degrees. The set keeps each place once, however many guests come by.
            if (glm::dot((*place)->Forward(), guest->Self().Forward()) > 0.99f) used[posed->first].insert(place->Get());
        }
    }

    std::size_t Used(const std::string& pose) { return used[pose].size(); }
    std::size_t Places(const std::string& pose) { return places[pose].size(); }
    void ExpectUsed(const std::string& pose, std::string_view what, std::optional<std::size_t> least = {}) {
        // The qualified name reaches the free function, which the member of the same name would
        // otherwise hide.
        playtest::ExpectUsed(bot, places[pose], used[pose], what, least);
    }

private:
    Bot& bot;
    std::map<std::string, std::vector<Ref<Object>>> places;
    std::map<std::string, std::set<const Object*>> used;
};

void WalkTheFullHotel(Bot& bot) {
    PrepareBuiltHotel(bot);
    bot.LaunchInto("Game");
    GuestWatch guests(bot);
    // Wraps every step of the game, so the guests are watched during walks and waits alike. The
    // wrapper has to call step itself, or the game would stand still. It looks after the step, on
    // every 30th frame.
    bot.aroundStep = [&](const auto& step) {
        step();
        if (engine::Time::Frame() % 30 == 0) guests.Look();
    };
    bot.Wait(100);
    bot.Milestone("lobby");
    for (int zone = 0; zone < plan::ZoneCount(); ++zone) {
        WalkPastAds(bot, InCorridor(zone, plan::LoungeRow()) + Vec3(0, 0, 2.5f));
        bot.Milestone(fmt::format("zone {}", zone));
    }
    for (const auto& [name, place] :
         {std::pair("store", plan::kPaperPoint), std::pair("car park", plan::kGateControl + Vec3(0, 0, 1.5f)),
          std::pair("street", Vec3(2, 0, 11.5f)), std::pair("travel hall", plan::kTravelHall.Middle())}) {
        WalkPastAds(bot, place);
        bot.Milestone(name);
    }
    // Two places for each room: a plan of 5 zones with 4 rooms each needs 40. A room that is left
    // out of the scene shows here, before the long wait.
    bot.ExpectEqual(guests.Places("Sleep"), std::size_t(2 * plan::ZoneCount() * plan::RoomsPerZone()),
                    "two places in bed in each room of the plan");
    // The desk gives out the first free room, so the far rooms fill only while the near ones wait for their cleaners:
    // the more rooms a zone has, the longer that takes.
    const int patience = 200 * plan::RoomsPerZone();
    // Ends as soon as each place in bed has been used, or after 200 seconds for each room of a
    // zone: 800 with 4 rooms. Running out of time isn't a failure in itself; the checks below
    // judge what was used.
    for (int seconds = 0; seconds < patience && guests.Used("Sleep") < guests.Places("Sleep"); ++seconds) {
        DismissInterstitial(bot);
        bot.Wait(1);
    }
    // The wrapper refers to guests, a local of this function, so it has to be taken off before
    // that goes out of scope.
    bot.aroundStep = nullptr;

    guests.ExpectUsed("SittingWC", "seats to be sat on,");
    guests.ExpectUsed("Sleep", "places in bed to be slept in,");
    guests.ExpectUsed("Pee", "toilets to be used, all over the hotel,", plan::ZoneCount());
}

/// Brushing past a taken room's door disturbs nobody; pushing at it doesn't open it, but drives the guests out.
void KnockOnADoor(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    const auto room = bot.See<hotel::RoomCtrl>();
    const Vec3 outside = room->Position() + content::room::kDoor - Vec3(0.6f, 0, 0);
    // Stops beside the door first, so that the walk to it after the guests fall asleep is a short
    // one that brushes past.
    WalkPastAds(bot, outside + Vec3(0, 0, 1.3f));
    bot.WaitUntil("guests sleep in the first room", [&] { return room->lightOff->ActiveSelf(); });
    WalkPastAds(bot, outside);
    bot.Wait(1);
    // Checked before the push, so that waking the guests can be put down to the push and not to
    // walking up.
    bot.Expect(!room->IsDirty(), "the guests sleep on");
    bot.Swipe({300, 300}, {200, 300}, 0.2f);
    bot.Expect(!room->IsPlayerIn(), "the door keeps the player out");
    bot.WaitUntil(
        "the guests get up", [&] { return room->IsDirty(); }, 1);
    bot.Wait(0.5f);
    bot.Milestone("angry guests");
    bot.Quit();
}

void Play(Bot& bot) {
    KnockOnADoor(bot);
    // The largest number leaves one zone shut, since CheckTheWalls needs a next zone to walk to.
    for (int openZones : {1, 4, plan::ZoneCount() - 1}) CheckTheWalls(bot, openZones);
    WalkTheFullHotel(bot);
}

void Tour(Bot& bot) {
    for (const Vec3& stop : {plan::kDeskCash, InCorridor(1, 1), InCorridor(0, plan::LoungeRow()), InCorridor(3, 1),
                             plan::kPlayerStart, plan::kParkingCash}) {
        WalkPastAds(bot, stop);
    }
}

const Register<Scenario> kWalkabout("hotel-walkabout",
                                    {"The walls hold, every zone can be walked, and guests use the furniture", Play});

/// The plan follows its count of rooms: built with one more or one fewer in each zone, the hotel still plays.
void PlayWithRooms(Bot& bot, int rooms) {
    // Holds the changed count for the length of the run. The destructor puts the plan's own count
    // back when the function is left, also by an exception, so that later scenarios in the same
    // process get the usual plan.
    struct Count {
        explicit Count(int rooms) { plan::SetRoomsPerZone(rooms); }
        ~Count() { plan::SetRoomsPerZone(plan::kRoomsPerZone); }
    } count(rooms);
    Play(bot);
}
const Register<Scenario> kMoreRooms("hotel-walkabout-more-rooms",
                                    {"hotel-walkabout with a room more in each zone",
                                     [](Bot& bot) { PlayWithRooms(bot, plan::kRoomsPerZone + 1); }});
const Register<Scenario> kFewerRooms("hotel-walkabout-fewer-rooms",
                                     {"hotel-walkabout with a room fewer in each zone",
                                      [](Bot& bot) { PlayWithRooms(bot, plan::kRoomsPerZone - 1); }});
const Register<Stage> kStage("Game", {[](Bot& bot) { PrepareBuiltHotel(bot); }, [](Bot& bot) { bot.Wait(90); }, Tour});

}  // namespace
}  // namespace playtest
