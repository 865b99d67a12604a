/*
 * Plays the drone puzzle from end to end and checks the board, the ads, the clock, the coins and
 * the saved record. The main scenario walks in from the hotel, loses level 1 in several ways, wins
 * it and carries the coins back, then wins the remaining levels in order. A second scenario
 * repeats that last part on a copy of the assets with a longer level table. The helpers depend on
 * the scene and progress that the one before left behind, so their order can't be changed freely.
 * The `Gameplay` stage serves the commands that take a scene.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fmt/ranges.h>

#include "content/scenes/hotel/FloorPlan.h"
#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/board/GameplayNode.h"
#include "drone/rules/LevelLayout.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/SharedSave.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelSaves.h"
#include "playtest/Pilot.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using drone::GameplayController;
using drone::NodeSet;
using foundation::UserJson;

// Looked up at every call and not kept, because Retry, Restart and the level buttons load the
// scene again.
GameplayController& Game() { return *GameplayController::Instance(); }

bool IsHeard(std::string_view clip) { return std::ranges::count(engine::Audio::Audible(), clip) > 0; }

// Reads the circles that are shown, so the checks compare what the player sees and not what the
// rules would allow.
NodeSet GreenNodes() {
    NodeSet green;
    for (const auto& node : engine::FindAll<drone::GameplayNode>()) {
        if (node->circleGreen->ActiveSelf()) green.Add(node->nodeId);
    }
    return green;
}

// Loads the record from its file each time, so it shows what has been saved rather than what the
// running game holds in memory.
UserJson SavedUser() {
    UserJson user;
    foundation::RecordFile(UserJson::kFileName).Load(user);
    return user;
}

/// Taps a button that loads a scene, and lets that scene settle.
void Go(Bot& bot, std::string_view button, std::string_view scene) {
    TapButton(bot, button);
    bot.Wait(0.5f);
    bot.ExpectEqual(engine::Scenes::ActiveName(), scene, "the scene");
}

void PayWithAnAd(Bot& bot, std::string_view button) {
    TapButton(bot, button);
    WatchAd(bot);
}

void EnterFromTheHotel(Bot& bot) {
    PrepareBuiltHotel(bot, 2);
    bot.LaunchInto("Game");
    bot.Wait(1);
    const auto hasLeft = [] { return engine::Scenes::ActiveName() != "Game"; };
    // The walk has to end as soon as the scene changes, since the pad it heads for belongs to the
    // hotel.
    WalkTo(bot, content::plan::kCasinoPad, {.until = hasLeft});
    bot.WaitForScene("Init", 3);
    bot.Wait(1);
    bot.Milestone("loading");
    bot.WaitForScene("Home", 1);
    bot.Wait(4);
    bot.Expect(IsHeard("PuzzleMusic") && !IsHeard("HotelMusic"), "the puzzle has its own music");
    bot.Milestone("home");

    TapButton(bot, "Levels");
    bot.Wait(1.1f);
    bot.Milestone("level list");
    bot.Tap(PixelOf(*FindShown("Level2")));
    bot.Wait(0.2f);
    bot.Expect(IsShown("Level2/Locked"), "a locked level swallows its click");
    Go(bot, "Level1", "Gameplay");
}

// On level 1 the player's drone starts on node 3 and the enemy on node 1. The move from 3 to 5
// draws the enemy to 2, and the move back to 3 lets it reach the end node and win, unless that
// node is banned.
void LoseUndoAndBan(Bot& bot) {
    bot.Milestone("level 1");
    bot.Expect(!CanTap("Undo"), "there is nothing to undo yet");
    TapNode(bot, 3);
    bot.Expect(GreenNodes() == NodeSet{2, 5}, "a selected drone shows its targets");
    bot.Wait(0.6f);
    bot.Milestone("targets");
    TapNode(bot, 4);
    bot.Expect(GreenNodes().Empty(), "a stray tap hides the targets");
    TapNode(bot, 3);
    bot.Expect(GreenNodes().Empty(), "the drone is still chosen, and a tap on it lets it go");
    TapNode(bot, 3);
    bot.Expect(GreenNodes() == NodeSet{2, 5}, "one tap more brings the targets back");
    TapNode(bot, 3);
    bot.Expect(GreenNodes().Empty(), "a second tap drops the selection");

    MoveDrone(bot, 3, 5);
    bot.Expect(Game().Occupied().enemyBlockedNodes == NodeSet{2}, "the enemy heads for the end node");
    PayWithAnAd(bot, "Undo");
    bot.Expect(Game().Occupied().enemyBlockedNodes == NodeSet{1} && Game().Occupied().playerBlockedNodes == NodeSet{3},
               "the turn is undone");
    bot.Step();
    bot.Expect(CanTap("Undo"), "undo is still offered at the start");
    PayWithAnAd(bot, "Undo");
    bot.Expect(Game().Occupied().enemyBlockedNodes == NodeSet{1} && Game().Occupied().playerBlockedNodes == NodeSet{3},
               "an undo at the start changes nothing");

    MoveDrone(bot, 3, 5);
    PayWithAnAd(bot, "Ban");
    // The drone stands on 5 and the enemy on 2, which leaves 1, 3 and 4 of the five nodes.
    bot.Expect(GreenNodes() == NodeSet{1, 3, 4}, "every free node may be banned");
    bot.Milestone("choosing a ban");
    TapNode(bot, 4);
    MoveDrone(bot, 5, 3);
    bot.Expect(Game().Occupied().enemyBlockedNodes == NodeSet{1}, "the ban turns the enemy back");
    bot.Milestone("banned");

    // A fresh level has no ban, so the same two moves that were harmless a moment ago now lose.
    Go(bot, "Retry", "Gameplay");
    MoveDrone(bot, 3, 5);
    MoveDrone(bot, 5, 3);
    bot.Expect(Game().IsLoser(), "an enemy on an end node loses the level");
    bot.Wait(1.25f);
    bot.Milestone("the hotel is hit");
    bot.Wait(1.2f);
    bot.ExpectEqual(ReadText(bot, "Lose/Amount"), "+0", "the loser's coins");
    bot.Milestone("lost");
    Go(bot, "Lose/Restart", "Gameplay");
}

/// Bans close a way to the player's drones too, so they can shut them in, and the clock would run out unexplained.
void ShutInByBans(Bot& bot) {
    // The drone on node 3 can go to 2 or 5. Banning 5 leaves 2, and banning that as well leaves
    // nothing.
    PayWithAnAd(bot, "Ban");
    TapNode(bot, 5);
    bot.Expect(!Game().IsStuck(), "one way out is left");
    PayWithAnAd(bot, "Ban");
    TapNode(bot, 2);
    bot.Step();
    bot.ExpectEqual(ReadText(bot, "Advice"), "Your drones are shut in: tap Retry", "the advice to a shut-in player");
    bot.Milestone("shut in");
    Go(bot, "Retry", "Gameplay");
}

// `Go` has already spent half a second in the level, so 179.5 s remain of a clock of 180. This
// must therefore follow directly on a fresh load of the level. The waits give up at 181 and 61 s,
// just past the times they expect.
void RunOutOfTime(Bot& bot) {
    bot.ExpectNear(bot.WaitUntil(
                       "time is up", [] { return IsShown("TimeOut"); }, 181),
                   179.5, 0.2, "the time allowed");
    bot.ExpectEqual(ReadText(bot, "Clock"), "00:00", "the clock");
    bot.Wait(0.5f);
    bot.Milestone("time out");
    PayWithAnAd(bot, "TimeOut/Ad");
    bot.ExpectNear(bot.WaitUntil(
                       "the level is lost", [] { return Game().IsLoser(); }, 61),
                   60, 0.5, "the extra time");
    WaitUntilShown(bot, "Lose");
    bot.Expect(!IsShown("TimeOut"), "more time is offered only once");
    Go(bot, "Lose/Restart", "Gameplay");
}

// `expected` is the record as it was on entering the puzzle, so the lost rounds must have added
// nothing to it.
void WinCoinsForTheHotel(Bot& bot, UserJson expected) {
    MoveDrone(bot, 3, 2);
    bot.Wait(0.7f);
    bot.Milestone("caught");
    bot.Wait(0.8f);
    bot.ExpectEqual(ReadText(bot, "Win/Amount"), "+2", "the winner's coins");
    bot.Milestone("won");
    PayWithAnAd(bot, "Win/Ad");
    bot.ExpectEqual(ReadText(bot, "Win/Amount"), "+6", "the coins after the ad");
    bot.Wait(0.3f);
    bot.Milestone("tripled");

    // The ad raises the prize from 2 to 6 in all, and doesn't add 6 to the 2 already shown. The
    // whole record is compared as JSON, so a change to any other field would show too.
    expected.coinUpgradeAbility += 6;
    bot.ExpectEqual(engine::json::Write(SavedUser()), engine::json::Write(expected), "the user record");
    Go(bot, "Win/Home", "Home");
    Go(bot, "Hotel", "Game");
    bot.ExpectEqual(foundation::SharedSave::Current()->userJson.coinUpgradeAbility, expected.coinUpgradeAbility,
                    "the hotel's coins");
    bot.Expect(IsHeard("HotelMusic") && !IsHeard("PuzzleMusic"), "the puzzle's music stays behind");
    bot.Quit();
}

int LevelCount() { return static_cast<int>(drone::LevelLayout::All().size()); }

/// The first level with a one-way and a closed path, and a drone of the player's beside one of them at the start,
/// with that path's other end free.
std::optional<int> LevelWithRestrictedPaths() {
    // The returned index counts from zero, while the level numbers on screen count from one.
    const auto& levels = drone::LevelLayout::All();
    for (int index = 0; index < std::ssize(levels); ++index) {
        const drone::LevelLayout& level = levels[index];
        const auto has = [&](auto test) { return std::ranges::any_of(level.paths, test); };
        if (!has(&drone::LevelPath::isOneWay) || !has([](const auto& path) { return !path.isOpen; })) continue;
        const drone::Board board = level.MakeBoard();
        // Counts every starting piece, the player's other drones included, so that the far node is
        // really free on the first turn.
        NodeSet taken;
        for (const auto* nodes : {&level.playerSpawnNodes, &level.enemySpawnNodes, &level.blockerSpawnNodes}) {
            for (const int node : *nodes) taken.Add(node);
        }
        for (const int from : level.playerSpawnNodes) {
            // Takes the neighbours, drops those that a plain step reaches and those that are
            // occupied. With neighbours 2, 5 and 7, a straight step to 5 and a piece on 7, node 2
            // is left and the level will do.
            if (!(board.GetNearByNodes(from) - board.StraightSteps(from) - taken).Empty()) return index;
        }
    }
    return std::nullopt;
}

/// Closed paths draw no line and one-way paths point their way, and a tap on a neighbour across either sends the drone
/// along the route that the paths allow, or nowhere.
void RestrictedPaths(Bot& bot) {
    const GameplayController& game = Game();
    const drone::LevelLayout& level = game.SelectedLevel()->layout;
    const drone::Board board = level.MakeBoard();
    const auto lines = engine::FindAll<drone::PathLineRenderer>();
    bot.ExpectEqual(lines.size(),
                    static_cast<std::size_t>(std::ranges::count(level.paths, true, &drone::LevelPath::isOpen)),
                    "the lines, one for each open path");
    for (const drone::LevelPath& path : level.paths) {
        const engine::Vec3 a = game.GetSpawnedNode(path.IDOfA)->Position();
        const engine::Vec3 b = game.GetSpawnedNode(path.IDOfB)->Position();
        // Heights are zeroed, since a line need not lie at the height of the nodes. The ends are
        // matched in order, first point to `IDOfA` and last to `IDOfB`, so a line drawn backwards
        // isn't found.
        const auto alongIt = [&](const auto& line) {
            const auto& points = line->lineRenderer.at(0)->points;
            const engine::Vec3 flat(1, 0, 1);
            return distance(points.front() * flat, a * flat) < 0.1f && distance(points.back() * flat, b * flat) < 0.1f;
        };
        const auto line = std::ranges::find_if(lines, alongIt);
        if (!path.isOpen) {
            bot.Expect(line == lines.end(), "a closed path draws no line");
        } else if (path.isOneWay) {
            // The earlier terms guard the later ones: without a line or an arrow there is nothing
            // to dereference. A positive dot product means that the arrow points less than a right
            // angle away from the path's direction.
            bot.Expect(line != lines.end() && !(*line)->arrows.empty() && dot((*line)->arrows[0]->Forward(), b - a) > 0,
                       "a one-way path's arrows point from its start to its end");
        }
    }
    bot.Milestone("one-way and closed paths");

    // A copy from before the taps, used to work out what should happen; the result is then read
    // from the game anew.
    const drone::Occupancy occupancy = game.Occupied();
    for (const int from : occupancy.playerBlockedNodes) {
        for (const int to : board.GetPlayerCanMoveNodes(from, occupancy) - board.StraightSteps(from)) {
            const drone::MovePath route = board.PlayerRoute(from, to);
            // The route starts with the drone's own node, so a route of 4, 7, 9 gives 7 as the
            // step. A route too short to have one gives 0, and the drone is then expected to stay.
            const int step = route.size() >= 2 ? route[1] : 0;
            const bool goes = board.GetPlayerCanMoveNodes(from, occupancy).Contains(step);
            TapNode(bot, from);
            bot.Expect(GreenNodes().Contains(to), "a neighbour across a closed or one-way path is offered");
            TapNode(bot, to);
            // A turn may also end the level, after which waiting for taps alone would never
            // finish.
            bot.WaitUntil("the turn is over", [&] { return game.TakesTaps() || !game.IsPlaying(); });
            bot.Expect(game.Occupied().playerBlockedNodes.Contains(goes ? step : from),
                       goes ? "the drone takes the first step of the route that the paths allow"
                            : "with no such route the drone stays");
            bot.Milestone(goes ? "round a restricted path" : "no way along a restricted path");
            // One move is enough, and it has changed the board that the sets above were worked out
            // from.
            return;
        }
    }
    bot.Fail("a drone beside a restricted path");
}

// Expects level 2 to be the next one to play, as its loop starts there. `Play` gets there by
// winning level 1, and `WinMoreLevels` by preparing the puzzle.
void WinEveryLevel(Bot& bot) {
    bot.LaunchInto("Home");
    const int levels = LevelCount();
    TapButton(bot, "Settings");
    TapButton(bot, "Music");
    bot.Wait(0.4f);
    bot.Milestone("settings");
    TapButton(bot, "SettingsPopup/Close");
    const int coins = SavedUser().coinUpgradeAbility;
    const std::optional<int> restricted = LevelWithRestrictedPaths();
    bot.Expect(restricted.has_value(), "a level has one-way and closed paths beside the player's drones");
    Go(bot, "Play", "Gameplay");
    float slowest = 0;
    for (int level = 2; level <= levels; ++level) {
        bot.ExpectEqual(ReadText(bot, "Display/Level"), fmt::format("Level {}", level), "the title");
        bot.Milestone(fmt::format("level {}", level));
        // Turns the index into a level number: index 6 is level 7. Without a value this gives 0,
        // which no level has.
        if (level == restricted.value_or(-1) + 1) {
            RestrictedPaths(bot);
            // Starts the level over, because `RestrictedPaths` has used up a turn.
            Go(bot, "Retry", "Gameplay");
        }
        WinLevel(bot);
        // No ad is watched here, so a level that ran out of time would have been refused its win.
        slowest = std::max(slowest, Game().gameTime - Game().CurGameTime());
        // The last level stays open, since the checks after the loop still ask its controller for
        // the clock.
        if (level < levels) Go(bot, "Win/Restart", "Gameplay");
    }
    bot.Expect(slowest < Game().gameTime, "every level is won within its clock");
    bot.Say(fmt::format("the slowest level took {:.1f} s of {:.0f}", slowest, Game().gameTime));

    // Ends the game without the chance to save that a normal exit gives, so what is found
    // afterwards had been saved during play.
    bot.Kill();
    bot.LaunchInto("Home");
    // Levels 2 to the last pay 2 coins each: 100 levels would add 198.
    bot.ExpectEqual(ReadText(bot, "Coins"), std::to_string(coins + 2 * (levels - 1)), "the coins after a crash");
    bot.Expect(!IsHeard("PuzzleMusic") && IsShown("Medal/Won"), "the switch and the progress are kept");
    TapButton(bot, "Levels");
    bot.Wait(1.1f);
    const std::string last = fmt::format("Level{}", levels);
    bot.Expect(CanTap(last) && IsShown(last + "/Newest"), "the list opens at the newest level");
    bot.Milestone("last page");
    TapButton(bot, "Previous");
    // Picks a level in the middle of the page before the last, with ten levels to a page. For 100
    // levels this is 99 / 10 * 10 - 5 = 85, and for 110 it is 95. It takes more than ten levels to
    // give a valid number.
    Go(bot, fmt::format("Level{}", (levels - 1) / 10 * 10 - 5), "Gameplay");
    WinLevel(bot);
    bot.ExpectEqual(ReadText(bot, "Win/Amount"), "+0", "the coins for a replay");
}

void Play(Bot& bot) {
    EnterFromTheHotel(bot);
    // Taken before the first round, as the base for the coins that the win should add.
    const UserJson before = SavedUser();
    LoseUndoAndBan(bot);
    RunOutOfTime(bot);
    ShutInByBans(bot);
    WinCoinsForTheHotel(bot, before);
    WinEveryLevel(bot);
}

void Prepare(Bot& bot) {
    PrepareBuiltHotel(bot, 2);
    PreparePuzzle(bot, LevelCount());
}

/// Fills `folder` with the game's assets, but with the level table lengthened by its last `more` levels again, and
/// returns the count of levels that it then holds.
int AssetsWithMoreLevels(const std::string& folder, int more) {
    namespace fs = std::filesystem;
    const fs::path assets = engine::Application::LocateAssets();
    const fs::path table = fs::path("data") / "drone" / "levels.json";
    // These three folders are made for real, parents first, because the changed table has to lie
    // inside them. Everything else in them is linked, which spares copying the assets.
    for (const fs::path& part : {fs::path(), fs::path("data"), fs::path("data") / "drone"}) {
        fs::create_directories(fs::path(folder) / part);
        for (const auto& entry : fs::directory_iterator(assets / part)) {
            const fs::path name = part / entry.path().filename();
            // Leaves out the table and the folders on the way to it: `data/drone/levels.json`
            // starts with both `data/` and `data/drone/`. The added slash keeps a name that merely
            // begins alike from being left out.
            if (name != table && !table.string().starts_with(name.string() + "/"))
                fs::create_symlink(entry.path(), fs::path(folder) / name);
        }
    }
    std::vector<std::string> lines;
    std::istringstream read(engine::files::Read((assets / table).string()));
    for (std::string line; std::getline(read, line);) {
        // Relies on the table having one level on each line. The brackets around the list are
        // dropped and the trailing commas cut, as both are written again below.
        if (line.starts_with("{")) lines.push_back(line.ends_with(",") ? line.substr(0, line.size() - 1) : line);
    }
    const std::size_t count = lines.size();
    for (int copy = 0; copy < more; ++copy) lines.push_back(lines[count - std::size_t(more) + std::size_t(copy)]);
    engine::files::Replace((fs::path(folder) / table).string(), fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n")));
    return static_cast<int>(lines.size());
}

/// The list, its pages and the wins follow the level table: with ten more levels, an eleventh page.
void WinMoreLevels(Bot& bot) {
    const engine::TempDir assets;
    const int levels = AssetsWithMoreLevels(assets.Path(), 10);
    // Set before the saves are prepared and the game is launched, so that all of it sees the
    // longer table.
    bot.UseAssetDir(assets.Path());
    PrepareBuiltHotel(bot, 2);
    PreparePuzzle(bot, 2);
    WinEveryLevel(bot);
    // Shows that the game really read the lengthened table, since `LevelCount` asks the loaded
    // layouts and `levels` counts the lines written.
    bot.ExpectEqual(LevelCount(), levels, "the levels played");
    // Done while `assets` still exists, so the bot isn't left pointing at a folder whose owner is
    // gone.
    bot.UseAssetDir({});
}

const Register<Scenario> kDroneLevels("drone-levels",
                                      {"From the casino pad through every level of the puzzle, and back", Play});
const Register<Scenario> kMoreLevels("drone-levels-more",
                                     {"A level table ten levels longer is played through to its last page",
                                      WinMoreLevels});
// The name has to be the scene's own, as `Monkey` passes it on to `LaunchInto`.
const Register<Stage> kStage("Gameplay", {.prepare = Prepare, .tour = WinLevel});

}  // namespace
}  // namespace playtest
