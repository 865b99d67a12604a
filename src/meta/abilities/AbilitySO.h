#pragma once

#include <string>
#include <vector>

#include "engine/storage/Fields.h"

/// The two ladders on which ability coins buy lasting bonuses. Whoever enjoys a bonus keeps it only in memory, so each
/// ladder announces its bought steps anew in every scene.
namespace meta {

enum class AbilityType {
    None,
    Hotel_income,
    Increases_the_number_of_transferred_products,
    Movement_speed,
    Increases_the_cash_collection_radius,
    Increases_the_tip_income,
    Increase_the_cleaning_speed,
    Increase_the_cleaning_radius,
};
ENGINE_ENUM_NAMES(AbilityType, None, Hotel_income, Increases_the_number_of_transferred_products, Movement_speed,
                  Increases_the_cash_collection_radius, Increases_the_tip_income, Increase_the_cleaning_speed,
                  Increase_the_cleaning_radius)

/// What a step gives. Income, speed and carrying add up; for the others a step names the whole bonus.
struct AbilityBonus {
    AbilityType type = AbilityType::None;
    int amount = 0;

    /// Tells those whom it concerns.
    void Announce() const;
};

/// A step of the skin panel's ladder.
struct AbilityProfile {
    AbilityType type = AbilityType::None;
    bool isSpecial = false;
    /// The amount is a count.
    bool isNothavePercent = false;
    /// Of this ability, and of the whole ladder.
    int level = 0;
    int numericalLevel = 0;
    int amountPercent = 0;
    std::string detailText;
    /// The price in ability coins.
    int amountToUpgrade = 0;
    ENGINE_FIELDS(type, isSpecial, isNothavePercent, level, numericalLevel, amountPercent, detailText, amountToUpgrade)

    void Check(engine::FieldVisitor& check) const;

    AbilityBonus Bonus() const { return {type, amountPercent}; }
};

namespace popup {

enum class AbilityType { MovementSpeed, HotelIncome, CleanRadius, CleanSpeed, CashRadius, SpecialMovementSpeed };
ENGINE_ENUM_NAMES(AbilityType, MovementSpeed, HotelIncome, CleanRadius, CleanSpeed, CashRadius, SpecialMovementSpeed)

/// A step of the popup's ladder. Its type fixes its bonus.
struct Ability {
    AbilityType abilityType = AbilityType::MovementSpeed;
    int abilityID = 0;
    int coinCost = 0;
    std::string abilityName;
    bool isSpecial = false;
    ENGINE_FIELDS(abilityType, abilityID, coinCost, abilityName, isSpecial)

    void Check(engine::FieldVisitor& check) const;

    AbilityBonus Bonus() const;
};

}  // namespace popup

struct AbilitySO {
    /// The skin panel's ladder, and the popup's.
    std::vector<AbilityProfile> abilityProfiles;
    std::vector<popup::Ability> abilities;
    ENGINE_FIELDS(abilityProfiles, abilities)

    void Check(engine::FieldVisitor& check) const;

    /// "meta/abilities.json".
    static const AbilitySO& Load();
};

}  // namespace meta
