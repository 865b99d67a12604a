#pragma once

#include "engine/storage/Fields.h"

namespace meta {

/// The numbers are saved, and the names are those of `keys::task`.
enum class DailyQuestType { None, OpenEatTable, CollectMoney, WelcomeGuests, CompleteQuests, OpenSkin, WatchAds };
ENGINE_ENUM_NAMES(DailyQuestType, None, OpenEatTable, CollectMoney, WelcomeGuests, CompleteQuests, OpenSkin, WatchAds)

/// The template of one quest.
struct DailyQuestSO {
    std::string nameQuest;
    DailyQuestType dailyQuestType = DailyQuestType::None;
    /// The target is drawn from the first up to but excluding the second.
    int minAmount = 1;
    int maxAmount = 1;
    /// Cash.
    int amountReward = 0;
    ENGINE_FIELDS(nameQuest, dailyQuestType, minAmount, maxAmount, amountReward)

    void Check(engine::FieldVisitor& check) const {
        check.That(minAmount > 0, "minAmount", "must be above 0");
        check.That(maxAmount >= minAmount, "maxAmount", "must not be below minAmount");
    }
};

/// The templates of one mode: "meta/quests/<mode>.json".
struct QuestTable {
    static constexpr int kAmountQuest = 5;

    std::vector<DailyQuestSO> dailyQuestSos;
    ENGINE_FIELDS(dailyQuestSos)

    void Check(engine::FieldVisitor& check) const {
        check.That(dailyQuestSos.size() >= kAmountQuest, "dailyQuestSos", "must hold enough for a day's five");
    }
};

}  // namespace meta
