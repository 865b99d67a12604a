/*
 * Turns the steps of both ladders into bonuses and sends each bonus to its listeners over the bus.
 * The popup's steps are first translated into the skin panel's ability types, so both ladders end
 * in the same Announce and the same messages.
 */
#include "meta/abilities/AbilitySO.h"

#include "engine/storage/DataTable.h"
#include "foundation/core/Keys.h"

namespace meta {

void AbilityBonus::Announce() const {
    using enum AbilityType;
    switch (type) {
        case None: return;
        case Hotel_income: return bus::Send(keys::Ab_Hotel_income, amount);
        case Increases_the_number_of_transferred_products:
            // Carries no amount, so one announcement stands for one bought step, whatever number
            // the table gives.
            return bus::Send(keys::Ab_Increases_the_number_of_transferred_products);
        case Movement_speed: return bus::Send(keys::Ab_Movement_speed, amount);
        case Increases_the_cash_collection_radius:
            return bus::Send(keys::Ab_Increases_the_cash_collection_radius, amount);
        case Increases_the_tip_income: return bus::Send(keys::Ab_Increases_the_tip_income, amount);
        case Increase_the_cleaning_speed: return bus::Send(keys::Ab_Increase_the_cleaning_speed, amount);
        case Increase_the_cleaning_radius: return bus::Send(keys::Ab_Increase_the_cleaning_radius, amount);
    }
}

void AbilityProfile::Check(engine::FieldVisitor& check) const {
    // Both signs matter: the price is negated when it is paid, so one below 0 would add coins.
    check.That(amountPercent > 0, "amountPercent", "must be above 0");
    check.That(amountToUpgrade > 0, "amountToUpgrade", "must be above 0");
}

void popup::Ability::Check(engine::FieldVisitor& check) const {
    check.That(coinCost > 0, "coinCost", "must be above 0");
}

// Inside this struct AbilityType means the popup's enum, while the bare names come from the other
// one. Both speed types become Movement_speed, so owning one of each adds up to 20.
AbilityBonus popup::Ability::Bonus() const {
    using enum meta::AbilityType;
    switch (abilityType) {
        case AbilityType::MovementSpeed: return {Movement_speed, 5};
        case AbilityType::HotelIncome: return {Hotel_income, 10};
        case AbilityType::CleanRadius: return {Increase_the_cleaning_radius, 10};
        case AbilityType::CleanSpeed: return {Increase_the_cleaning_speed, 10};
        case AbilityType::CashRadius: return {Increases_the_cash_collection_radius, 10};
        case AbilityType::SpecialMovementSpeed: return {Movement_speed, 15};
    }
    // Reached only by a value outside the enum, as each of its names has a case above.
    throw std::out_of_range("Unknown ability type");
}

void AbilitySO::Check(engine::FieldVisitor& check) const {
    check.That(!abilityProfiles.empty(), "abilityProfiles", "must not be empty");
    check.That(!abilities.empty(), "abilities", "must not be empty");
}

// Buyers hold a reference to a step while they send messages, so the table must stay in place for
// that long.
const AbilitySO& AbilitySO::Load() { return engine::Table<AbilitySO>("meta/abilities"); }

}  // namespace meta
