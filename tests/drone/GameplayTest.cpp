/*
 * Plays the game through a Bot that taps nodes and buttons, then checks the controller, the popups
 * and the stored values. The fixture first saves the wanted progress in one run and then launches
 * the scene in a second, so the level is chosen from stored data as after a restart. Taps only
 * start a move, and the drones need time to travel, so the tests wait for a popup or for the
 * player's turn before they judge the outcome. Several of them act during that time on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/art/drone/Drones.h"
#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/home/UILevel.h"
#include "drone/rules/LevelLayout.h"
#include "drone/stores/CenterGameData.h"
#include "drone/stores/CenterPlayerData.h"
#include "engine/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Pilot.h"

namespace drone {
namespace {

using namespace playtest;
using engine::Prefs;

/// In the first level the enemy starts on 1 and the player on 3; the paths are 1-2, 2-3, 2-4 and 3-5, and 4 is the end.
class Puzzle : public testing::Test {
protected:
    // Levels are counted from 0 here. The first launch serves only to write the two values; they
    // must be in place before the scene is launched, since it reads them to pick its level.
    void Open(int playLevel = 0, int unlocked = 0, std::string_view scene = "Gameplay") {
        bot.Launch();
        Prefs::SetInt("PlayLevel", playLevel);
        Prefs::SetInt("UnlockedLevel", unlocked);
        bot.Quit();
        bot.LaunchInto(scene);
    }

    // Looked up on each call, because a test may quit and launch again, which leaves an old
    // reference stale.
    static GameplayController& Game() { return *GameplayController::Instance(); }

    /// Sets off so late that the clock runs out before the enemy has answered.
    void MoveInTheLastMoment(int from, int to) {
        bot.WaitUntil(
            "time is nearly up", [] { return Game().CurGameTime() < 0.2f; }, 180);
        TapNode(bot, from);
        TapNode(bot, to);
        WaitUntilShown(bot, "TimeOut");
    }

    Bot bot;
};

TEST_F(Puzzle, AnEnemyThatArrivesUnderTheTimeOutLosesTheLevelForGood) {
    Open();
    // The enemy answers this move by going from 1 to 2, which puts it next to the end. Its next
    // step, to 4, then falls under the TimeOut popup.
    MoveDrone(bot, 3, 5);
    MoveInTheLastMoment(5, 3);
    WaitUntilShown(bot, "Lose");
    EXPECT_FALSE(IsShown("TimeOut"));
    // Extra time must not bring a lost level back to life.
    Game().MoreTime(60);
    EXPECT_FALSE(Game().TakesTaps());
}

TEST_F(Puzzle, ATrapUnderTheTimeOutIsNoWin) {
    Open();
    // Node 2 is the enemy's only way off 1, so with time left this move would win.
    MoveInTheLastMoment(3, 2);
    bot.Wait(3);
    EXPECT_FALSE(Game().IsWiner());
    EXPECT_EQ(Prefs::GetInt("UnlockedLevel"), 0);
}

TEST_F(Puzzle, AWinIsSavedAtOnceAndCannotBeLeftUnpaid) {
    Open();
    EXPECT_TRUE(CanTap("Display/Retry"));
    MoveDrone(bot, 3, 2);
    bot.Step();
    EXPECT_FALSE(CanTap("Display/Retry"));
    EXPECT_FALSE(CanTap("Display/Home"));
    // The run is cut off right after the win, before its popup has been dealt with, so the next
    // launch can show level 1 only if the win was stored at once.
    bot.Kill();
    bot.LaunchInto("Gameplay");
    EXPECT_EQ(Game().SelectedLevel()->levelIndex, 1);
}

TEST(PuzzleWin, ShowsTheDroneThatPlayedInTheLookItWore) {
    // The looks are dealt at random, and the card is drawn with the first until a level is won.
    int others = 0;
    // Goes on until two seeds have dealt a look other than the first, and gives up after seed 19;
    // the check after the loop then reports that too few were found.
    for (uint64_t seed = 1; others < 2 && seed < 20; ++seed) {
        Bot bot({.seed = seed});
        bot.LaunchInto("Gameplay");
        const engine::Object& win = *engine::FindByName("Popups")->FindChild("Win");
        const auto pictures = [&] {
            std::vector<engine::Sprite> all;
            // The popup is still hidden when its pictures are first collected, so inactive
            // children have to be included.
            for (const auto& image : win.GetAllInChildren<engine::Image>(engine::Search::IncludeInactive)) {
                all.push_back(image->sprite);
            }
            return all;
        };
        const std::vector<engine::Sprite> drawn = pictures();
        const int look = GameplayController::Instance()->PlayerStats().at(0).look;
        MoveDrone(bot, 3, 2);
        WaitUntilShown(bot, "Win");
        bot.Step();
        EXPECT_EQ(GameplayController::Instance()->PlayedLook(), look);
        // Tests both directions: look 0 must leave the card as it was drawn, and another look must
        // change at least one picture.
        EXPECT_EQ(pictures() == drawn, look == 0) << "look " << look << " on seed " << seed;
        others += look != 0 ? 1 : 0;
    }
    EXPECT_EQ(others, 2) << "seeds that deal a look other than the first";
}

TEST_F(Puzzle, UndoAndBanWaitForThePlayersTurnAndDropTheSelection) {
    Open();
    MoveDrone(bot, 3, 5);
    TapNode(bot, 5);
    Game().Undo();
    EXPECT_EQ(Game().SelectedNode(), 0);

    // A target that is banned while it shows is no longer one.
    TapNode(bot, 3);
    Game().BanNodeModeButton();
    TapNode(bot, 1);
    EXPECT_TRUE(Game().IsBanNodeSelecting()) << "an enemy's node can't be banned";
    TapNode(bot, 2);
    // The first tap on 2 bans it. The second would send the drone there if 2 still counted as a
    // target, but the drone must stay on 3.
    TapNode(bot, 2);
    EXPECT_EQ(Game().Occupied().playerBlockedNodes, NodeSet{3});

    TapNode(bot, 3);
    TapNode(bot, 5);
    // The drone is on its way from 3 to 5 and it is not the player's turn, so both calls must be
    // ignored.
    Game().Undo();
    Game().BanNodeModeButton();
    EXPECT_EQ(Game().Occupied().playerBlockedNodes, NodeSet{5});
    EXPECT_FALSE(Game().IsBanNodeSelecting());
    // With 2 banned the enemy cannot leave 1, so the level is won although the player moved away
    // to 5.
    WaitUntilShown(bot, "Win");
}

TEST_F(Puzzle, UndoWalksBackToTheStartAndLeavesBlockersAlone) {
    Open(15, 15);
    const Occupancy start = Game().Occupied();
    // Without a blocker the last check would compare two empty sets and prove nothing.
    ASSERT_FALSE(start.blockerBlockedNodes.Empty());
    PlayWell(bot, 2);
    const NodeSet wandered = Game().Occupied().blockerBlockedNodes;
    // One undo more than the 2 given to PlayWell, so that running past the start is covered as
    // well.
    for (int undo = 0; undo < 3; ++undo) Game().Undo();
    EXPECT_EQ(Game().Occupied().playerBlockedNodes, start.playerBlockedNodes);
    EXPECT_EQ(Game().Occupied().enemyBlockedNodes, start.enemyBlockedNodes);
    EXPECT_EQ(Game().Occupied().blockerBlockedNodes, wandered);
}

TEST_F(Puzzle, AStrayTapKeepsTheDroneAndUndoAtTheStartIsStillOffered) {
    Open();
    TapNode(bot, 3);
    // Node 4 is no neighbour of 3, so this is not a move. The drone stays chosen although its
    // selection is hidden, which is why it takes two more taps on 3 to show it as selected.
    TapNode(bot, 4);
    EXPECT_EQ(Game().SelectedNode(), 0) << "the selection is no longer shown";
    TapNode(bot, 3);
    EXPECT_EQ(Game().SelectedNode(), 0) << "the next tap on the drone lets it go";
    TapNode(bot, 3);
    EXPECT_EQ(Game().SelectedNode(), 3);

    EXPECT_FALSE(Game().CanUndo()) << "before the first move";
    TapNode(bot, 5);
    bot.WaitUntil("the turn is over", [] { return Game().TakesTaps(); });
    Game().Undo();
    ASSERT_TRUE(Game().CanUndo());
    std::string lines;
    // Declared after lines so that it is destroyed first, as its callback appends to that string.
    const engine::log::Redirect capture([&](auto, std::string_view line) { lines.append(line).append("; "); });
    Game().Undo();
    EXPECT_EQ(lines, "Undo; ");
    EXPECT_EQ(Game().Occupied().playerBlockedNodes, NodeSet{3});
    EXPECT_EQ(Game().Occupied().enemyBlockedNodes, NodeSet{1});
}

TEST_F(Puzzle, TheLogAccountsForATurn) {
    Open();
    std::string lines;
    const engine::log::Redirect capture([&](auto, std::string_view line) { lines.append(line).append("; "); });
    MoveDrone(bot, 3, 5);
    // The whole text is compared, so an additional or reordered log line fails too. The enemy's
    // path to 4 has three nodes, but the fixed one lists just 1 and 2, because the enemy takes a
    // single step per turn.
    EXPECT_EQ(lines,
              "Selected node = Node node id = 3; Selected node = Node node id = 5; MovePlayer; "
              "from node = 3 toNode = 5 path count = 2; Node = 3; Node = 5; FollowPath node count = 2; DoEnemy; "
              "endNode = 4 path count = 3; Node = 1; Node = 2; Node = 4; "
              "fixed path count = 3; fixed Node = 1; fixed Node = 2; "
              "fixed path count = 3; fixed Node = 1; fixed Node = 2; FollowPath node count = 2; Enemy on move pos; ");
}

TEST_F(Puzzle, TheLosersAdPaysOnceAndNoBlankRecordIsWritten) {
    Open();
    MoveDrone(bot, 3, 5);
    // Moving to 5 and back leaves 2 and 4 open in turn, and the enemy walks 1, 2, 4 to the end.
    MoveDrone(bot, 5, 3);
    WaitUntilShown(bot, "Lose");
    TapButton(bot, "Lose/Ad");
    WatchAd(bot);
    EXPECT_EQ(CenterPlayerData::Instance()->Coin(), 4);
    EXPECT_FALSE(CanTap("Lose/Ad"));
    EXPECT_FALSE(std::filesystem::exists(bot.DataDir() + "/User.json"));
}

TEST_F(Puzzle, AMissingLevelGivesTheUnlockedOneOrLeadsHome) {
    const int levels = static_cast<int>(LevelLayout::All().size());
    // Indices start at 0, so the number of levels is itself one past the last index.
    Open(levels, 4);
    EXPECT_EQ(Game().SelectedLevel()->levelIndex, 4);
    bot.Quit();

    // The error is expected and has to be allowed before the launch that logs it.
    bot.AllowError("There is no level");
    Open(levels, levels + 150);
    bot.WaitForScene("Home", 1);
    TapButton(bot, "Levels");
    bot.Wait(1.1f);
    // The list names its levels from 1, so this is the last one.
    EXPECT_TRUE(CanTap(fmt::format("Level{}", levels)));
}

TEST_F(Puzzle, TheListRoundsItsPagesAndStopsAtItsEnds) {
    Open(0, 0, "Home");
    const auto list = bot.See<UILevel>();
    // A page holds ten levels: 95 need ten pages and 41 need five. Setup must return to the first
    // page, since the round before ended on the last, and twelve turns are more than the longest
    // list has pages.
    const auto swipe = bot.See<UISwipeController>();
    // A page that is only partly filled is shown too.
    for (const auto& [levels, pages] : {std::pair(100, 10), std::pair(95, 10), std::pair(45, 5), std::pair(41, 5)}) {
        list->maxLevel = levels;
        list->Setup();
        swipe->Previous();
        EXPECT_EQ(swipe->CurrentPage(), 1);
        for (int turn = 0; turn < 12; ++turn) swipe->Next();
        EXPECT_EQ(swipe->CurrentPage(), pages);
    }
}

TEST_F(Puzzle, PiecesAndSpinTimesKeepTheirStoredForm) {
    Open();
    CenterPlayerData& store = *CenterPlayerData::Instance();
    store.AddDronePieces(3, 2);
    store.AddDronePieces(3, 5);
    EXPECT_EQ(Prefs::GetInt("DronePieceHash3"), 7);

    const engine::DateTime time{2026, 3, 9, 14, 5, 0};
    store.SetLastAdSpinTime(time);
    EXPECT_EQ(Prefs::GetString("LastAdSpinTimeHash"), "2026/ 03/ 09/ 14/ 05/ 00");
    EXPECT_EQ(store.GetLastAdSpinTime(), time);
    EXPECT_EQ(store.GetLastSpinTime(), engine::DateTime{1970});
    // 7200 - 55 = 7145 seconds remain, which is 1 hour, 59 minutes and 5 seconds.
    EXPECT_EQ(store.GetFormattedTime(store.GetTimeSpanLeft(time, time.AddSeconds(55), 7200)), "01:59:05");
}

}  // namespace
}  // namespace drone
