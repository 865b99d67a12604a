/*
 * Turns the rows of the offer tables into rewards and display texts, and finds the ad reward that
 * a hotel level has reached. Load hands out the table by reference, and Check states the rising
 * order that the binary search in RewardProfileAt depends on.
 */
#include "meta/offers/OfferTables.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/DataTable.h"
#include "foundation/ui/ShortAmount.h"

namespace meta {

Reward PackageOfferData::Contents() const {
    using enum PackageOfferType;
    // The matching currency gets the amount and the other two get 0, in the order cash, gems,
    // ability coins that Reward is filled in.
    const auto amountIf = [this](PackageOfferType type) { return packageOfferType == type ? amount : 0; };
    return {amountIf(Cash), amountIf(Gem), amountIf(AbilityCoin)};
}

std::string OfferData::Description() const {
    std::vector<std::string> parts;
    if (gemReward) parts.push_back(fmt::format("{} Gems", *gemReward));
    if (coinReward) parts.push_back(fmt::format("{} Abilities Coins", *coinReward));
    if (cashReward) parts.push_back(fmt::format("{} Cash", *cashReward));
    return fmt::format("Includes: {}", fmt::join(parts, " and "));
}

std::string IAPAmountRW::CashText() const { return foundation::ShortAmount(cash, foundation::AmountStyle::WholeK); }

std::string IAPAmountRW::GemText() const { return foundation::ShortAmount(gem, foundation::AmountStyle::ExactK); }

const OfferTables& OfferTables::Load() { return engine::Table<OfferTables>("meta/offers"); }

void OfferTables::Check(engine::FieldVisitor& check) const {
    check.That(!rewardProfiles.empty(), "rewardProfiles", "must not be empty");
    check.That(std::ranges::is_sorted(rewardProfiles, {}, &RewardProfile::level), "rewardProfiles",
               "must rise in level");
    check.That(std::ranges::all_of(exchanges, [](const Exchange& rate) { return rate.gemAmount > 0; }), "exchanges",
               "must cost gems");
}

const RewardProfile* OfferTables::RewardProfileAt(int level) const {
    // This finds the first row above the level, so the row before it is the one reached. With rows
    // at 1, 5 and 10, level 7 stops at 10 and gives 5; level 0 stops at the first row and gives
    // null.
    const auto above = std::ranges::upper_bound(rewardProfiles, level, {}, &RewardProfile::level);
    return above == rewardProfiles.begin() ? nullptr : &*std::prev(above);
}

}  // namespace meta
