/*
 * Compares the price table with the floor plan and throws engine::DataError when the menu needs
 * more stations than the plan has. BuildRestaurant calls CheckPrices before it builds anything, so
 * the builders can index stations without checks of their own.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/shared/PlannedRows.h"
#include "engine/storage/Fields.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace content::restaurantscene {
using namespace plan;

namespace {

constexpr std::string_view kPrices = "restaurant/restaurant.json";

/// Every beer and every dish on the menu has a station of its own.
void ExpectStations(const restaurant::RestaurantProfile& prices, restaurant::FoodType kind, int stations,
                    std::string_view where) {
    // Fewer foods than stations is fine, as the rest stay unused. A fifth dish would get
    // DishStation(4) at x -3.75, on top of the menu board at -3.7.
    const auto count = std::ranges::count(prices.foodSOs, kind, &restaurant::FoodSO::foodType);
    if (count <= stations) return;
    throw engine::DataError(fmt::format("{}: foodSOs has {} {}, but {} has room for {}", kPrices, count,
                                        kind == restaurant::FoodType::Beer ? "beers" : "dishes", where, stations));
}

}  // namespace

void CheckPrices() {
    const auto& prices = restaurant::RestaurantProfile::Load();
    // These rows go with places in the plan, so a new table or post calls for a new row too.
    ExpectRowCount({kPrices, "eatTimeSOs"}, prices.eatTimeSOs.size(), {kTables.size(), "tables", "kTables"});
    ExpectRowCount({kPrices, "waiterSOs"}, prices.waiterSOs.size(), {kWaiterPosts.size(), "waiters", "kWaiterPosts"});
    ExpectRowCount({kPrices, "cleanerSOs"}, prices.cleanerSOs.size(),
                   {kCleanerPosts.size(), "cleaners", "kCleanerPosts"});
    ExpectStations(prices, restaurant::FoodType::Food, kDishStations, "the kitchen (kDishStations)");
    ExpectStations(prices, restaurant::FoodType::Beer, kTowerStations, "the brewery (kTowerStations)");
}

}  // namespace content::restaurantscene
