#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Fields.h"

namespace foundation {

/// A local date and time.
struct DayTimeValue {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    ENGINE_FIELDS(year, month, day, hour, minute, second)
};

struct DateTimeJson {
    DayTimeValue dateTimeLogin;  ///< The next daily reset: the midnight after the quests were made.
    ENGINE_FIELDS(dateTimeLogin)
};

struct DailyQuestJson {
    int idQuest = 0;  ///< The kind of quest.
    std::string nameQuest;
    int isDone = 0;
    int amountCompleteQuest = 0;  ///< The target.
    int manyDid = 0;              ///< The progress.
    int amountReward = 0;
    ENGINE_FIELDS(idQuest, nameQuest, isDone, amountCompleteQuest, manyDid, amountReward)
};

/// The daily quests of one mode.
struct SpaceDailyQuestJson {
    std::string nameSpace;
    int isCollectReWard = 0;
    int needToReset = 0;  ///< 1 asks for fresh quests.
    int isReseted = 0;
    std::vector<DailyQuestJson> dailyQuestJsons;
    ENGINE_FIELDS(nameSpace, isCollectReWard, needToReset, isReseted, dailyQuestJsons)
};

/// The root of "DateTime.json": every mode's daily quests and the moment they run out.
struct DailyQuestManagerJson {
    static constexpr const char* kFileName = "DateTime.json";

    DateTimeJson dateTimeLogin;
    std::vector<SpaceDailyQuestJson> spaceDailyQuestJsons;
    ENGINE_FIELDS(dateTimeLogin, spaceDailyQuestJsons)

    /// The first record of that mode, or null. It moves when a mode is added, so don't keep it.
    SpaceDailyQuestJson* GetSpace(std::string_view nameSpace);
    void NeedToResetAllSpace();
};

}  // namespace foundation
