/*
 * Plays the daily quests of two modes: progress goes in over the bus, claims through the panel's
 * buttons, and the results are compared with the shared save and the purse. ClaimAllQuests reports
 * progress, opens the panel and claims row by row, which leaves the bar for the whole day ready to
 * claim. Moving the clock or changing the scene shows when a day's quests are replaced.
 */
#include <set>

#include "engine/storage/DataTable.h"
#include "meta/DailyTest.h"
#include "meta/quests/DailyQuestSO.h"

namespace {

using foundation::DailyQuestJson;
using playtest::IsShown;
namespace task = keys::task;

class QuestsTest : public DailyTest {
protected:
    // Looks the record up at each call, since a Launch or a Travel builds a new SharedSave.
    static foundation::SpaceDailyQuestJson& Day(std::string_view space = "Diner") {
        return *foundation::SharedSave::Current()->dailyQuestManagerJson.GetSpace(space);
    }

    static void ReportEverything(int amount) {
        for (const char* name : {task::kOpenEatTable, task::kCollectMoney, task::kWelcomeGuests, task::kCompleteQuests,
                                 task::kOpenSkin, task::kWatchAds, "NoSuchQuest"}) {
            bus::Send(keys::NameDailyTask, name, amount);
        }
    }

    /// Returns the cash that is due for them.
    int ClaimAllQuests() {
        ReportEverything(5000);
        Click("Quests");
        int due = 0;
        for (int row = 0; row < 5; ++row) {
            // Checked before each claim, so the bar must still be closed with four of the five
            // claimed.
            EXPECT_FALSE(IsShown("AllDone/Claim"));
            due += Day().dailyQuestJsons.at(row).amountReward;
            Click(fmt::format("Quest{}/Claim", row + 1));
        }
        return due;
    }
};

TEST_F(QuestsTest, EachDayDrawsFiveDifferentQuestsBelowTheirUpperBound) {
    const auto& templates = engine::Table<meta::QuestTable>("meta/quests/restaurant").dailyQuestSos;
    std::set<int> everDrawn;
    for (int day = 0; day < 30; ++day) {
        SetClock(engine::Clock::Today().AddDays(1));
        std::set<int> drawn;
        for (const DailyQuestJson& quest : Day().dailyQuestJsons) {
            const auto& source = *std::ranges::find(templates, quest.nameQuest, &meta::DailyQuestSO::nameQuest);
            EXPECT_GE(quest.amountCompleteQuest, source.minAmount);
            // The upper bound is left out of the draw. Where it does not exceed the minimum, the
            // minimum is the only value: 3 and 3 allow max(3, 2) = 3.
            EXPECT_LE(quest.amountCompleteQuest, std::max(source.minAmount, source.maxAmount - 1));
            drawn.insert(quest.idQuest);
        }
        EXPECT_EQ(drawn.size(), 5u);
        // The merge moves new ids out of drawn, so its size has to be checked first.
        everDrawn.merge(drawn);
    }
    EXPECT_EQ(everDrawn.size(), templates.size());
}

TEST_F(QuestsTest, ProgressOvershootsOnceAndLightsTheOpener) {
    EXPECT_FALSE(IsShown("Quests/Badge"));
    ReportEverything(5000);
    ReportEverything(1);
    // The 5000 are kept whole and not cut to the target, but a finished quest counts no further,
    // or this would be 5001.
    for (const DailyQuestJson& quest : Day().dailyQuestJsons) EXPECT_EQ(quest.manyDid, 5000) << quest.nameQuest;
    EXPECT_TRUE(IsShown("Quests/Badge"));
}

TEST_F(QuestsTest, ClaimsPayOnceEvenAcrossACrash) {
    const int due = ClaimAllQuests();
    Click("AllDone/Claim");
    EXPECT_EQ(mode->cash, due);
    EXPECT_EQ(mode->gems, 5);

    Launch();
    Click("Quests");
    EXPECT_FALSE(IsShown("DailyQuests/Claim"));
    EXPECT_EQ(TextOf("AllDone/Count"), "5/5");
}

TEST_F(QuestsTest, MidnightClearsAnUnclaimedBar) {
    ClaimAllQuests();
    SetClock({2026, 3, 7, 23, 59, 59});
    EXPECT_EQ(TextOf("DailyQuests/Time"), "00:00:01");
    EXPECT_TRUE(IsShown("AllDone/Claim"));
    SetClock({2026, 3, 8});
    EXPECT_FALSE(IsShown("DailyQuests/Claim"));
}

TEST_F(QuestsTest, EachModeKeepsItsOwnQuestsUntilMidnightHasPassedInAny) {
    ReportEverything(1);
    Travel("Spa");
    EXPECT_EQ(Day("Spa").dailyQuestJsons.at(0).manyDid, 0);
    Travel("Diner");
    EXPECT_EQ(Day().dailyQuestJsons.at(0).manyDid, 1);

    Travel("Spa");
    SetClock({2026, 3, 8, 0, 0, 5});
    // Midnight passed while Spa was running, and Diner must still find its day replaced.
    Travel("Diner");
    EXPECT_EQ(Day().dailyQuestJsons.at(0).manyDid, 0);
}

}  // namespace
