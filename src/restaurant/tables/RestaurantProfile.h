#pragma once

#include <string>
#include <vector>
#include "engine/storage/Fields.h"
#include "foundation/core/ToiLetSO.h"

namespace restaurant {

enum class FoodType { Beer, Food, None };
ENGINE_ENUM_NAMES(FoodType, Beer, Food, None)

struct FoodProfile {
    /// Added to the bill for each one ordered.
    int moneyErn = 0;
    ENGINE_FIELDS(moneyErn)
    void Check(engine::FieldVisitor& check) const;
};

/// A beer or a dish.
struct FoodSO {
    /// Its place in the table and in the saved list.
    int id = 0;
    std::string name;
    FoodType foodType = FoodType::None;
    /// Whether a new player's menu has it.
    bool isUnlock = false;
    std::vector<FoodProfile> levels;
    ENGINE_FIELDS(id, name, foodType, isUnlock, levels)
    void Check(engine::FieldVisitor& check) const;
};

/// The table of something that has nothing but a price.
struct PriceProfile {
    int price = 0;
    ENGINE_FIELDS(price)
    void Check(engine::FieldVisitor& check) const;
};

/// A worker's price at each level.
struct StaffSO {
    std::vector<PriceProfile> level;
    ENGINE_FIELDS(level)
    void Check(engine::FieldVisitor& check) const;
};

struct PoleProfile {
    int price = 0;
    // What one drop of the show is worth, and how the two kinds are weighed against each other.
    int moneyEarn = 0;
    int gemEarn = 0;
    int weightMoney = 0;
    int weightGem = 0;
    ENGINE_FIELDS(price, moneyEarn, gemEarn, weightMoney, weightGem)
    void Check(engine::FieldVisitor& check) const;
};

struct PoleSO {
    std::vector<PoleProfile> level;
    ENGINE_FIELDS(level)
    void Check(engine::FieldVisitor& check) const;
};

/// All of the restaurant's balance. Each list is indexed by id.
struct RestaurantProfile {
    std::vector<FoodSO> foodSOs;
    std::vector<PriceProfile> eatTimeSOs;
    std::vector<PriceProfile> barAreaSOs;
    std::vector<PriceProfile> receptionistSOs;
    std::vector<StaffSO> barmanSOs;
    std::vector<StaffSO> waiterSOs;
    std::vector<StaffSO> cleanerSOs;
    std::vector<foundation::ToiLetSO> toiLetSOs;
    std::vector<PoleSO> poleSOs;
    ENGINE_FIELDS(foodSOs, eatTimeSOs, barAreaSOs, receptionistSOs, barmanSOs, waiterSOs, cleanerSOs, toiLetSOs,
                  poleSOs)
    void Check(engine::FieldVisitor& check) const;

    /// Null when nothing on the menu has that name.
    const FoodSO* FindFood(std::string_view name) const;

    /// "restaurant/restaurant.json".
    static const RestaurantProfile& Load();
};

/// The row of a level. A saved level that the table lacks counts as the nearest one that it has.
template <class Row>
const Row& RowOf(const std::vector<Row>& rows, int level) {
    if (level >= std::ssize(rows)) return rows.back();
    return rows[level < 0 ? 0 : level];
}

}  // namespace restaurant
