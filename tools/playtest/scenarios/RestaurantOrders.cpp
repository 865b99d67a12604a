#include <algorithm>

#include "content/scenes/restaurant/FloorPlan.h"
#include "playtest/OrderBubbles.h"
#include "playtest/Registry.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/RestaurantSights.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/RestaurantTutorial.h"

namespace playtest {
namespace {

using namespace sights;
namespace plan = content::restaurantscene::plan;
using engine::Vec3;

/// A bubble may hide this share of another one, as the bar's neighbouring seats do with their tails.
constexpr float kMostHidden = 0.2f;

/// No bubble in view lies over much of another, or under a side button, wherever the player stands.
void LookFrom(Bot& bot, std::string_view where, Vec3 place) {
    WalkTo(bot, place);
    bot.Wait(1);
    std::vector<ScreenBox> shown;
    for (const auto& order : engine::FindAll<MenuOrderCtrl>()) {
        if (const auto box = BubbleOnScreen(*order)) shown.push_back(*box);
    }
    bot.Milestone(fmt::format("{} orders seen from {}", shown.size(), where));
    bot.Expect(!SideButtons().empty(), "the side buttons are found");
    for (const ScreenBox& bubble : shown) {
        bot.Expect(IsClearOfSideButtons(bubble),
                   fmt::format("seen from {}, no order's bubble lies under a side button", where));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const float hidden = shown[i].Within(shown[j]).Area() / std::min(shown[i].Area(), shown[j].Area());
            bot.Expect(hidden <= kMostHidden,
                       fmt::format("seen from {}, no order's bubble lies over another ({:.0f}% of "
                                   "one is covered)",
                                   where, hidden * 100));
        }
    }
}

/// Every table bought and a receptionist to seat the guests, and nobody to serve them, so that orders wait everywhere.
void Play(Bot& bot) {
    PrepareRestaurant(bot, [](restaurant::RestaurantJson& record) {
        for (auto& table : record.eatZoneJsons.eatAreaJsons.at(0).eatTimeJsons) table.isUnlock = 1;
        for (auto& host : record.lobbyJson.lobbyAreas.at(0).receptionistJsons) host.isUnlock = 1;
    });
    dining::Enter(bot);
    const auto waiting = [] {
        const auto orders = engine::FindAll<MenuOrderCtrl>();
        return std::ranges::count_if(orders, [](const auto& order) { return order->IsRunning(); });
    };
    bot.WaitUntil(
        "orders wait at four places", [&] { return waiting() >= 4; }, 300);
    LookFrom(bot, "the taps", plan::TowerStation(0) + plan::kInFront);
    LookFrom(bot, "beside the far tables", {plan::kTables.at(1).x - 2.1f, 0, -1.5f});
    LookFrom(bot, "the bar's pad", plan::kBarPad);
    LookFrom(bot, "the desk", plan::kDeskPlace);
}

const Register<Scenario> kRestaurantOrders("restaurant-orders",
                                           {"Waiting orders keep clear of each other wherever the player stands",
                                            Play});

}  // namespace
}  // namespace playtest
