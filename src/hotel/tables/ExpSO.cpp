/*
 * Turns total experience into a hotel level by a binary search over the level table, whose checks
 * demand the rising order that the search relies on.
 */
#include "hotel/tables/ExpSO.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace hotel {

void ExpProfile::Check(engine::FieldVisitor& check) const {
    check.That(itemDropRates.size() == kWheelSegments, "itemDropRates", "must hold ten prizes");
    check.That(decor.value_or(0) >= 0, "decor", "must not be negative");
    check.That(carpetSprite.value_or(0) >= 0, "carpetSprite", "must not be negative");
}

const ExpSO& ExpSO::Load() { return engine::Table<ExpSO>("hotel/levels"); }

// Finds the first row whose threshold lies above `experience`. With thresholds 10, 30 and 60, an
// experience of 10 gives level 2, 29 still gives 2, and 60 gives nothing.
std::optional<int> ExpSO::LevelFor(int experience) const {
    const auto row = std::ranges::upper_bound(profiles, experience, {}, &ExpProfile::expNeedToUp);
    if (row == profiles.end()) return std::nullopt;
    return static_cast<int>(row - profiles.begin()) + 1;
}

void ExpSO::Check(engine::FieldVisitor& check) const {
    check.That(!profiles.empty(), "profiles", "must not be empty");
    check.That(std::ranges::is_sorted(profiles, {}, &ExpProfile::expNeedToUp), "profiles", "must rise in expNeedToUp");
}

}  // namespace hotel
