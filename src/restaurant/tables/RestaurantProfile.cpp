/*
 * Checks the restaurant's balance table and looks up food in it. The checks guard what other code
 * takes for granted, such as foods whose ids match their places and lists of levels that are not
 * empty. A row's own Check covers its fields, while that of the whole table covers rules that span
 * several foods.
 */
#include "restaurant/tables/RestaurantProfile.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace restaurant {

void FoodProfile::Check(engine::FieldVisitor& check) const { check.That(moneyErn > 0, "moneyErn", "must be above 0"); }

void FoodSO::Check(engine::FieldVisitor& check) const {
    check.That(foodType != FoodType::None, "foodType", "must be Beer or Food");
    // RowOf takes the last row for a level that is too high, which needs a row to exist.
    check.That(!levels.empty(), "levels", "must have a row");
}

void PriceProfile::Check(engine::FieldVisitor& check) const { check.That(price > 0, "price", "must be above 0"); }

void StaffSO::Check(engine::FieldVisitor& check) const { check.That(!level.empty(), "level", "must have a row"); }

void PoleProfile::Check(engine::FieldVisitor& check) const {
    check.That(price > 0, "price", "must be above 0");
    // Weights of 0 and 3 pass, as one kind may be ruled out; 0 and 0 would leave nothing to
    // choose.
    check.That(weightMoney >= 0 && weightGem >= 0 && weightMoney + weightGem > 0, "weightMoney",
               "and weightGem must not be negative, nor both 0");
}

void PoleSO::Check(engine::FieldVisitor& check) const { check.That(!level.empty(), "level", "must have a row"); }

void RestaurantProfile::Check(engine::FieldVisitor& check) const {
    for (int i = 0; i < std::ssize(foodSOs); ++i) {
        // Ids 0, 2, 1 fail at the second row, where i is 1.
        check.That(foodSOs[i].id == i, "foodSOs", "must be in the order of their ids");
        // FindFood gives the first match, so the second of two equal names finds the other's row
        // and fails.
        check.That(FindFood(foodSOs[i].name) == &foodSOs[i], "foodSOs", "must have different names");
    }
    for (const FoodType kind : {FoodType::Beer, FoodType::Food}) {
        const auto isOffered = [kind](const FoodSO& food) { return food.foodType == kind && food.isUnlock; };
        check.That(std::ranges::any_of(foodSOs, isOffered), "foodSOs", "must start with a beer and a dish unlocked");
    }
}

const FoodSO* RestaurantProfile::FindFood(std::string_view name) const {
    const auto found = std::ranges::find(foodSOs, name, &FoodSO::name);
    // Points into the list, so it holds until foodSOs changes.
    return found == foodSOs.end() ? nullptr : &*found;
}

const RestaurantProfile& RestaurantProfile::Load() { return engine::Table<RestaurantProfile>("restaurant/restaurant"); }

}  // namespace restaurant
