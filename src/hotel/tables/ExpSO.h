#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Fields.h"

namespace hotel {

/// A wheel's prize. A carrot is an ability coin.
enum class ItemCode { NoItem, Cash, Gem, Carrot };
ENGINE_ENUM_NAMES(ItemCode, NoItem, Cash, Gem, Carrot)

/// One segment of the lucky wheel.
struct ItemDropRate {
    ItemCode itemCode = ItemCode::NoItem;
    int amount = 0;
    ENGINE_FIELDS(itemCode, amount)
};

/// A player without cash is offered to finish a pad that has this much left to pay.
struct ConditionNotEnoughCash {
    int conditionMin = 50;
    int conditionMax = 100;
    ENGINE_FIELDS(conditionMin, conditionMax)

    bool Holds(int priceLeft) const { return priceLeft >= conditionMin && priceLeft <= conditionMax; }
};

/// One level of the hotel.
struct ExpProfile {
    static constexpr std::size_t kWheelSegments = 10;

    /// The total experience at which the hotel leaves this level.
    int expNeedToUp = 0;
    // The rewards for reaching it.
    int cashRW = 0;
    int gemRW = 0;
    int coinUpgradeAbilityRW = 0;
    /// What a money bag holds.
    int cashAdsRW = 0;
    ConditionNotEnoughCash conditionNotEnoughCash;
    /// Which of `HotelDecor::looks` the level brings.
    std::optional<int> decor;
    /// Which of `UILevelUp::carpetSprites` announces it. A level without one opens no level-up panel.
    std::optional<int> carpetSprite;
    /// An emoji for what else is new.
    std::optional<std::string> itemImage;
    std::vector<ItemDropRate> itemDropRates;
    ENGINE_FIELDS(expNeedToUp, cashRW, gemRW, coinUpgradeAbilityRW, cashAdsRW, conditionNotEnoughCash, decor,
                  carpetSprite, itemImage, itemDropRates)

    void Check(engine::FieldVisitor& check) const;
};

/// The hotel's levels, from level 1.
struct ExpSO {
    std::vector<ExpProfile> profiles;
    ENGINE_FIELDS(profiles)

    /// "hotel/levels.json".
    static const ExpSO& Load();

    int TopLevel() const { return static_cast<int>(profiles.size()); }
    const ExpProfile& Row(int level) const { return profiles.at(level - 1); }
    /// The level that this much experience has earned; nothing once it has passed every threshold.
    std::optional<int> LevelFor(int experience) const;

    void Check(engine::FieldVisitor& check) const;
};

}  // namespace hotel
