#pragma once

#include "engine/storage/Fields.h"
#include "meta/Reward.h"

namespace meta {

/// What an ad pays from a hotel level on.
struct RewardProfile {
    int level = 1;
    int amountCash = 0;
    int amountGem = 0;
    ENGINE_FIELDS(level, amountCash, amountGem)
};

enum class PackageOfferType { Cash, Gem, AbilityCoin };
ENGINE_ENUM_NAMES(PackageOfferType, Cash, Gem, AbilityCoin)

/// A package that an ad pays for.
struct PackageOfferData {
    PackageOfferType packageOfferType = PackageOfferType::Cash;
    int amount = 0;
    ENGINE_FIELDS(packageOfferType, amount)

    Reward Contents() const;
};

/// The contents of an offer popup: two of the three currencies.
struct OfferData {
    std::optional<int> cashReward;
    std::optional<int> gemReward;
    std::optional<int> coinReward;
    ENGINE_FIELDS(cashReward, gemReward, coinReward)

    Reward Contents() const { return {cashReward.value_or(0), gemReward.value_or(0), coinReward.value_or(0)}; }
    /// Like "Includes: 5 Gems and 100 Cash".
    std::string Description() const;
};

/// A pack of the shop.
struct IAPAmountRW {
    std::string nameRW;
    int cash = 0;
    int gem = 0;
    ENGINE_FIELDS(nameRW, cash, gem)

    /// From 1000 on in thousands: whole ones for cash ("2K"), exact for gems ("2.5K").
    std::string CashText() const;
    std::string GemText() const;
};

/// Gems for cash.
struct Exchange {
    int gemAmount = 0;
    int cashAmount = 0;
    ENGINE_FIELDS(gemAmount, cashAmount)
};

/// Everything that is handed out for an ad, for gems or for nothing.
struct OfferTables {
    /// By rising level.
    std::vector<RewardProfile> rewardProfiles;
    /// The ability coins of the same panel, at every level.
    int amountCarrotRW = 0;
    std::vector<PackageOfferData> packageOfferData;
    OfferData gemOffer;
    OfferData coinOffer;
    OfferData dailyOffer;
    std::vector<IAPAmountRW> listAmountRW;
    std::vector<Exchange> exchanges;
    ENGINE_FIELDS(rewardProfiles, amountCarrotRW, packageOfferData, gemOffer, coinOffer, dailyOffer, listAmountRW,
                  exchanges)

    /// "meta/offers.json".
    static const OfferTables& Load();
    void Check(engine::FieldVisitor& check) const;

    /// The highest row that the level has reached; none below the first.
    const RewardProfile* RewardProfileAt(int level) const;
};

}  // namespace meta
