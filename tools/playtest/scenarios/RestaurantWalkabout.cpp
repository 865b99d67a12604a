/*
 * Drives a bot through a built restaurant, once as a checked scenario and once as a plain tour.
 * The scenario launches the game, collects the places made for each pose, then hooks a watch into
 * the bot's steps, so guests are checked while the bot tests the ways, sees the show and carries
 * things. The totals of used furniture are judged only once the watch is unhooked. The crash test
 * comes last, because it restarts the game and so ends the objects that the watch refers to.
 */
#include <algorithm>
#include <map>
#include <set>

#include "content/scenes/restaurant/FloorPlan.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "playtest/Ads.h"
#include "playtest/Places.h"
#include "playtest/Registry.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/Walk.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/guests/Customer.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/state/GameManager.h"
#include "restaurant/toilets/ToiletCtrl.h"

namespace playtest {
namespace {

namespace plan = content::restaurantscene::plan;
using engine::FindAll;
using engine::Object;
using engine::Ref;
using engine::Vec3;

// Clears a possible ad before each second of waiting, not just once, since one may come up in the
// middle of a long wait.
void Linger(Bot& bot, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        DismissInterstitial(bot);
        bot.Wait(1);
    }
}

/// Watches that guests keep out of the furniture, and strike each pose only at a place that was made for it.
class PoseWatch {
public:
    // The places are gathered once, here, so the restaurant must be launched before the watch is
    // made, and the watch serves only that launch.
    explicit PoseWatch(Bot& bot) : bot(bot) {
        for (const auto& table : FindAll<restaurant::EatTime>()) {
            for (Object* chair : table->eatChair->Children()) Allow({"AtTable", "Eat"}, *chair);
        }
        for (const auto& stool : FindAll<restaurant::SeatInDeskBar>()) Allow({"AtBar", "Drink"}, stool->Self());
        const auto toilets = bot.See<restaurant::ToiletCtrl>();
        for (const auto& seat : toilets->seatToilets) Allow({"OnToilet"}, seat->Self());
        for (const auto& seat : toilets->seatsSofaPoint) Allow({"OnSofa"}, seat->Self());
        const auto pole = bot.See<restaurant::PoleCtrl>();
        for (const auto& place : pole->seatToCheers) Allow({"Cheer"}, place->Self());
        for (const auto& place : pole->seatToDancePoles) Allow({"Disco", "Twist", "KickLine"}, place->Self());
    }

    void Look() {
        for (const auto& guest : FindAll<restaurant::Customer>()) {
            const Vec3 at = guest->Position();
            // Guests are checked for the floor whatever their pose; the nearest walkable point may
            // be up to 0.5 away.
            bot.Expect(engine::Navigation::NearestPoint(at, 0.5f).has_value(), "guests keep to the floor");
            // Animator states that were never allowed a place, such as any way of walking, are not
            // held to one.
            const auto posed = places.find(guest->anim->StateName());
            if (posed == places.end()) continue;
            const auto place = std::ranges::find_if(posed->second, [&](const Ref<Object>& made) {
                return engine::FlatDistance(made->Position(), at) < 0.15f;
            });
            bot.Expect(place != posed->second.end(),
                       fmt::format("a guest in the pose {} is at its place", posed->first));
            // Read before the insert below, which fills the set; so the milestone comes once, with
            // the first dancer seen in Disco.
            const bool isFirstDancer = posed->first == "Disco" && used[posed->first].empty();
            used[posed->first].insert(place->Get());
            if (isFirstDancer) bot.Milestone("a guest dances");
        }
    }

    std::size_t Used(const std::string& pose) { return used[pose].size(); }
    // Asking for a pose that was never allowed adds an empty list, after which Look would no
    // longer pass over guests in that pose but expect a place for them.
    std::size_t Places(const std::string& pose) { return places[pose].size(); }
    void ExpectUsed(const std::string& pose, std::string_view what, std::optional<std::size_t> least = {}) {
        playtest::ExpectUsed(bot, places[pose], used[pose], what, least);
    }

private:
    // Files the place under each pose separately: a table with two chairs adds two places to
    // AtTable and two to Eat, and a guest who only sits there doesn't count as one who eats.
    void Allow(std::initializer_list<const char*> poses, Object& place) {
        for (const char* pose : poses) places[pose].push_back(place);
    }

    Bot& bot;
    std::map<std::string, std::vector<Ref<Object>>> places;
    // Sets, so a chair that ten guests eat on in turn counts as one used chair.
    std::map<std::string, std::set<const Object*>> used;
};

// Gathers the spots that the player has to get to and expects a way to each, then expects no way
// to spots beyond the bounds. The second half catches a gap in the walls, which the first would
// never notice.
void CheckTheWays(Bot& bot) {
    std::vector<Ref<Object>> places;
    for (const auto& pile : FindAll<restaurant::MoneyCollector>()) places.push_back(pile->Self());
    for (const auto& table : FindAll<restaurant::EatTime>()) places.push_back(table->cleanIndicator);
    for (const auto& seat : FindAll<restaurant::SeatToilet>()) places.push_back(seat->breakToilet);
    for (const auto& food : bot.See<restaurant::MenuCtrl>()->listAllFood) places.push_back(food.posToGetFood);
    for (const auto& tower : bot.See<restaurant::BarAreaCtrl>()->boomgBeerCtrls)
        places.push_back(tower->posTakeBoomgBeer);
    for (const auto& place : places) bot.Expect(CanWalkTo(bot, place->Position()), "a way to " + place->Path());

    for (const Vec3& outside : {plan::kArrivalFerry, plan::kKitchen.Middle(), plan::kGarden.Middle(), Vec3(14, 0, 12)})
        bot.Expect(!CanWalkTo(bot, outside), "the player is kept off the boats, out of the kitchen and off the lawns");
}

void CarryThings(Bot& bot) {
    const auto& hands = *Avatar(bot).GetInChildren<restaurant::HoldCtrl>();
    // The count is the total in the hands afterwards, not the number taken: the calls below go 1,
    // 0, 4, 5, 0, so the tower picked up after four dishes makes five.
    const auto take = [&](Vec3 station, int count) {
        WalkPastAds(bot, station + plan::kInFront);
        bot.WaitUntil("the hands hold as much as expected", [&] { return hands.ItemsHoldCount() == count; });
    };
    take(plan::CaskStation(0), 1);
    // Stops short of the tub, so that the milestone still shows the tower in the hands before the
    // next call gives it back.
    WalkPastAds(bot, plan::kReturnTub + Vec3(0, 0, 3));
    bot.Milestone("carrying a tower");
    take(plan::kReturnTub, 0);
    take(plan::DishStation(3), 4);
    take(plan::TowerStation(1), 5);
    WalkPastAds(bot, plan::TowerStation(0) + Vec3(0, 0, 2.4f));
    bot.Milestone("carrying two trays");
    take(plan::kFridge, 0);
}

void WatchTheShow(Bot& bot) {
    const auto pole = bot.See<restaurant::PoleCtrl>();
    // Stands beside the pad at first, to record the everyday act before stepping on the pad and
    // watching the ad.
    WalkPastAds(bot, plan::kShowPad + Vec3(0, 0, -1.4f));
    bot.Milestone("the everyday act");
    WalkTo(bot, plan::kShowPad);
    WatchAd(bot);
    WalkPastAds(bot, plan::kDanceFloor + Vec3(0, 0, 1.8f));
    // The waits add up, so the milestones fall about 10, 24 and 38 seconds after reaching the
    // dance floor.
    for (int seconds : {10, 14, 14}) {
        Linger(bot, seconds);
        bot.Milestone("the show");
    }
    // The order matters: once the dancer is in the Act state, the special dance must still be
    // running, which shows that the bow fits within the show's time.
    bot.WaitUntil("the act ends", [&] { return pole->animatorDancer->IsInState("Act"); });
    bot.Expect(pole->IsDancingSpecialDance(), "the acrobat bows before the show's time is up");
}

/// Picks up the bar's takings, and finds them again after a crash.
void KeepTheTakings(Bot& bot) {
    const auto pile = bot.See<restaurant::BarAreaCtrl>()->moneyCollector;
    bot.WaitUntil(
        "the bar has takings", [&] { return pile->SumCash() > 0; }, 120);
    // Read before the walk, so that a pick-up on the way to the pile counts as a rise too.
    const int cash = restaurant::GameManager::Instance()->Cash();
    WalkPastAds(bot, plan::kBarCash);
    bot.WaitUntil("they are picked up", [&] { return restaurant::GameManager::Instance()->Cash() > cash; });
    // Read again right before the kill, with no wait in between, so the relaunched game must
    // already have had this very sum on disk.
    const int picked = restaurant::GameManager::Instance()->Cash();
    bot.Kill();
    bot.LaunchInto("Restaurant");
    bot.ExpectEqual(restaurant::GameManager::Instance()->Cash(), picked, "the cash after a crash");
}

void Play(Bot& bot) {
    PrepareBuiltRestaurant(bot);
    bot.LaunchInto("Restaurant");
    PoseWatch guests(bot);
    // Wraps every step of the bot, so the watch goes on inside the walks and waits below without
    // their knowing. It looks after the step, and only on every twentieth frame.
    bot.aroundStep = [&](const auto& step) {
        step();
        if (engine::Time::Frame() % 20 == 0) guests.Look();
    };
    Linger(bot, 40);
    CheckTheWays(bot);
    WatchTheShow(bot);
    for (const auto& [name, place] :
         {std::pair("washroom", plan::kWashroom.Middle()), std::pair("dining room", plan::kPlayerStart),
          std::pair("desk", plan::kDeskPlace), std::pair("quay", Vec3(4, 0, 12.5f)), std::pair("bar", plan::kBarPad)}) {
        WalkPastAds(bot, place);
        Linger(bot, 2);
        bot.Milestone(name);
    }
    CarryThings(bot);
    Linger(bot, 90);
    // The hook holds a reference to the local watch, so it must go before this function returns,
    // and before the relaunch below replaces the guests and furniture.
    bot.aroundStep = nullptr;

    bot.ExpectEqual(guests.Places("Eat"), 2 * plan::kTables.size(), "two chairs at each table of the plan");
    guests.ExpectUsed("Eat", "chairs to be eaten on,");
    guests.ExpectUsed("Drink", "stools to be drunk on,");
    guests.ExpectUsed("OnToilet", "toilets to be used,");
    // One sighting is enough for these poses, while the furniture above is judged by how many of
    // its places were used.
    for (const char* pose : {"OnSofa", "Cheer", "Disco"})
        bot.Expect(guests.Used(pose) > 0, fmt::format("the pose {} is seen", pose));
    KeepTheTakings(bot);
}

// Steps on the show pad and watches the ad before the other stops. It makes no checks of its own.
void Tour(Bot& bot) {
    WalkPastAds(bot, plan::kShowPad);
    WatchAd(bot);
    for (const Vec3& stop :
         {plan::kDanceFloor, plan::kPlayerStart, plan::kBarCash, plan::kDeskPlace, plan::kWashroom.Middle()}) {
        WalkPastAds(bot, stop);
        Linger(bot, 3);
    }
}

const Register<Scenario> kWalkabout("restaurant-walkabout",
                                    {"The walls hold, every station can be reached, and guests use the furniture",
                                     Play});
const Register<Stage> kStage("Restaurant", {PrepareBuiltRestaurant, [](Bot& bot) { bot.Wait(60); }, Tour});

}  // namespace
}  // namespace playtest
