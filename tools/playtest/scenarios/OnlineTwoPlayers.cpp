/*
 * Plays two hotel games in turn against one real server process and checks that the cloud copy,
 * the leaderboard, the chat lobby and the ad switch agree with what the games did. Play is the
 * script: it prepares a data folder per player, changes between them with TakeTurn, and near the
 * end lets LoseTheServer kill, replace and freeze the server under a running game. Waiting for the
 * server goes through Await, which ties game steps to real time. ReadCloud doubles as a barrier,
 * so several helpers call it just to let earlier requests finish.
 */
#include <thread>

#include "engine/storage/Files.h"
#include "foundation/services/CloudCopy.h"
#include "foundation/services/DataManager.h"
#include "foundation/services/UIInterManager.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/state/GameManager.h"
#include "loopback/RawSocket.h"
#include "loopback/ServerProcess.h"
#include "online/Services.h"
#include "online/http/HttpClient.h"
#include "playtest/Controls.h"
#include "playtest/HotelSaves.h"
#include "playtest/Hotelier.h"
#include "playtest/Registry.h"

namespace playtest {
namespace {

using loopback::ServerProcess;

// The angle brackets look like a markup tag, and the name must still come back unchanged from the
// lobby's list and from CurrentRoom.
constexpr char kRoom[] = "Tea <cash> room";
/// The bot plays many times faster than a person, and so calls faster than one address may.
const std::vector<std::string> kUnhurried = {"--requests-per-second", "10000", "--request-burst", "10000"};

hotel::GameManager& Game() { return *hotel::GameManager::Instance(); }

/// The server lives in real time, so while waiting for it the game must too.
void Await(Bot& bot, std::string_view what, const std::function<bool()>& condition) {
    // The sleep comes before each check, so every look at the condition costs one game step of
    // real time and the server process gets time to answer.
    bot.WaitUntil(what, [&] {
        std::this_thread::sleep_for(std::chrono::duration<float>(engine::Time::kStep));
        return condition();
    });
}

void AwaitShown(Bot& bot, std::string_view path) {
    Await(bot, fmt::format("\"{}\" is shown", path), [&] { return IsShown(path); });
}

/// Calls are answered in order, so this also waits out all that the game has asked so far.
foundation::cloud::User ReadCloud(Bot& bot) {
    // The callback shares ownership of the slot, so an answer that arrives after this function has
    // been left still writes to live memory.
    const auto heard = std::make_shared<std::optional<online::Snapshot>>();
    online::Services& services = online::Services::Get();
    services.documents->Get("UserData", "local", {&services, [heard](const auto& snapshot) { *heard = snapshot; }});
    Await(bot, "the cloud document has been read", [&] { return heard->has_value(); });
    const std::optional<online::Snapshot>& snapshot = *heard;
    if (!snapshot) bot.Fail("the cloud document has been read");
    bot.Expect(snapshot->outcome.ok, "the server can be read");
    foundation::cloud::User user;
    // A missing document is read as an empty JSON object, so ReadTotals gets something to parse in
    // either case.
    user.ReadTotals(snapshot->json.value_or("{}"));
    return user;
}

/// Only one game runs in a process, so the players take turns.
void TakeTurn(Bot& bot, const std::string& folder) {
    // The old game quits while its own folder is still in use; only then does the folder change
    // for the next launch.
    bot.Quit();
    bot.UseDataDir(folder);
    bot.Launch();
    bot.Step();
    // The result is dropped on purpose: the call holds the script until the requests made since
    // the launch have been answered.
    ReadCloud(bot);
    bot.WaitForScene("Game");
    Hotelier(bot).Wait(3);
}

std::string NewPlayer(Bot& bot, const std::string& folder, const ServerProcess& server) {
    bot.UseDataDir(folder);
    PrepareBuiltHotel(bot, 1);
    // The doubled braces are fmt's escape for literal ones, so an address A is written as
    // {"server": "A"}. The returned folder is what TakeTurn needs to become this player.
    engine::files::Replace(folder + "/settings.json", fmt::format(R"({{"server": "{}"}})", server.Address()));
    return folder;
}

void OpenSocial(Bot& bot, std::string_view opener) {
    TapButton(bot, "Social");
    TapButton(bot, fmt::format("Tray/{}", opener));
}

void ExpectCloudFollows(Bot& bot) {
    // The totals are copied before the read because the game runs on while ReadCloud waits. The
    // cloud is thus compared with the state at the time of the call, and a save sent earlier is
    // answered before the read is.
    const auto [cash, exp, level] = std::tuple(Game().collectedMoney, Game().collectedExp, Game().levelExp);
    const foundation::cloud::User cloud = ReadCloud(bot);
    bot.ExpectEqual(cloud.cash, cash, "the cloud's cash");
    bot.ExpectEqual(cloud.exp, exp, "the cloud's experience");
    bot.ExpectEqual(cloud.level, level, "the cloud's level");
}

void GainALevel(Bot& bot) {
    Hotelier hotelier(bot);
    // The starting level is taken once, and buying goes on until levelExp differs from it. Running
    // out of things to buy fails the expectation, so the loop does not depend on the level being
    // reachable.
    for (const int level = Game().levelExp; Game().levelExp == level;) {
        bot.Expect(static_cast<bool>(hotelier.BuyNext()), "something is on sale");
    }
    hotelier.Wait(4);
}

/// The open board must come to show these names, with only the player's own marked.
void ExpectBoard(Bot& bot, const std::vector<std::string>& names) {
    Await(bot, "the board has loaded", [] { return !IsShown("Ranking/Loading"); });
    // A barrier again: what the game has asked for by now is answered before the rows are
    // compared.
    ReadCloud(bot);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string row = fmt::format("Board/Row{}", i + 1);
        // The player's own row is recognised by name alone, so the expected names must differ from
        // each other; two equal ones would both be expected to carry the tag.
        const bool isOwn = names[i] == Game().userName;
        bot.ExpectEqual(ReadText(bot, row + "/Name"), names[i], row);
        bot.ExpectEqual(IsShown(row + "/Tag"), isOwn, "whether " + row + " is marked");
        if (isOwn) bot.ExpectEqual(ReadText(bot, "Mine/Rank"), std::to_string(i + 1), "the own rank");
    }
    // Rows count from 1 and names from 0: with two names the loop reads Row1 and Row2, and Row3
    // must be hidden here.
    bot.Expect(!IsShown(fmt::format("Board/Row{}", names.size() + 1)), "there is no further rival");
    bot.ExpectEqual(IsShown("Board/Alone"), names.size() <= 1, "whether the board says that nobody else is on it");
    bot.Expect(!IsShown("NoConnection"), "the connection counts as good");
}

// Serves both for creating a room and for entering one that exists; only the button and the dialog
// differ. The lobby has to be connected before the button is tapped. It ends with the room listed
// but not entered, so a caller who wants to go in taps RoomButton next.
void NameRoom(Bot& bot, std::string_view button, std::string_view dialog) {
    OpenSocial(bot, "Chat");
    Await(bot, "the lobby is connected", [] { return online::Services::Get().lobby->IsConnected(); });
    TapButton(bot, fmt::format("Lobby/{}", button));
    TypeInto(bot, fmt::format("{}/Field", dialog), kRoom);
    TapButton(bot, fmt::format("{}/Confirm", dialog));
    AwaitShown(bot, "RoomButton");
    bot.ExpectEqual(ReadText(bot, "RoomButton/Name"), kRoom, "the listed room");
}

void ExpectAds(Bot& bot, bool used) {
    bot.ExpectEqual(hotel::CanvasUiManager::Instance()->freeOfferButton->ActiveSelf(), used, "whether ads are offered");
    const foundation::UIInterManager& countdown = *foundation::UIInterManager::Instance();
    // With ads on, the loop ends as soon as the countdown shows. With ads off it has to run to the
    // end, because absence is only shown by waiting past the moment when the countdown would have
    // come.
    const double end = bot.Seconds() + countdown.timeToActivePopup + 10;
    while (bot.Seconds() < end && !countdown.uiInter->ActiveSelf()) bot.Step();
    bot.ExpectEqual(countdown.uiInter->ActiveSelf(), used, "whether the countdown comes");
}

// The overlay has two stages, first waiting and then offering a retry. The time scale is checked
// in the first, and on return the Retry button is there to be tapped.
void ExpectOverlay(Bot& bot, std::string_view milestone) {
    AwaitShown(bot, "NoConnection/Waiting");
    bot.ExpectEqual(engine::Time::Scale(), 0.0f, "the time scale behind the overlay");
    AwaitShown(bot, "NoConnection/Retry");
    bot.Milestone(milestone);
}

// For a server that answers again, since it expects the overlay to go. Where the retry is meant to
// fail, LoseTheServer taps the button itself.
void Retry(Bot& bot) {
    TapButton(bot, "NoConnection/Retry");
    Await(bot, "the overlay has gone", [] { return !IsShown("NoConnection"); });
    bot.ExpectEqual(engine::Time::Scale(), 1.0f, "the time scale after a retry");
}

/// Gives up on the connection, and works the hotel meanwhile.
void PlayOn(Bot& bot) {
    TapButton(bot, "NoConnection/Close");
    bot.Expect(!IsShown("NoConnection") && !IsShown("Ranking"), "the overlay and the board have closed");
    bot.ExpectEqual(engine::Time::Scale(), 1.0f, "the time scale after playing on");
    Hotelier hotelier(bot);
    bot.Expect(static_cast<bool>(hotelier.BuyNext()), "the hotel plays on, and a pad is bought");
    // Puts away what the purchase brought up.
    hotelier.Wait(2);
    bot.Milestone("played on");
}

// Takes the server through three faults: gone, replaced by something that answers nonsense, and
// hanging. After each restart the board must show the same names, so the server's records have to
// outlast its process.
void LoseTheServer(Bot& bot, ServerProcess& server, const std::vector<std::string>& names) {
    server.Kill();
    // A purchase changes what there is to save, which leads to the failed write awaited below.
    Hotelier(bot).BuyNext();
    Hotelier(bot).Wait(4);
    Await(bot, "a write has failed", [] { return foundation::DataManager::Instance()->Status() == "Error Save"; });
    OpenSocial(bot, "Leaderboard");
    ExpectOverlay(bot, "server down");
    PlayOn(bot);
    server.Start(kUnhurried);
    OpenSocial(bot, "Leaderboard");
    ExpectBoard(bot, names);
    bot.Milestone("board after the server's return");
    TapButton(bot, "Ranking/Close");

    server.Kill();
    OpenSocial(bot, "Leaderboard");
    ExpectOverlay(bot, "server down again");
    {
        // The impostor listens on the killed server's port and lives only until the end of this
        // block, so it is gone before the real server starts again. The byte 0xFF occurs in no
        // valid UTF-8 text, and the space after it ends the hex escape.
        const loopback::RawServer impostor(loopback::RawServer::Answering("<html>\xff Log in"), server.Port());
        TapButton(bot, "NoConnection/Retry");
        ExpectOverlay(bot, "server answers garbage");
    }
    server.Start(kUnhurried);
    Retry(bot);
    ExpectBoard(bot, names);
    bot.Milestone("recovered");
    TapButton(bot, "Ranking/Close");

    server.SetFrozen(true);
    OpenSocial(bot, "Chat");
    // Looks while the hanging call is still open: the lobby must be up already and the overlay not
    // yet.
    bot.Step(5);
    bot.Expect(IsShown("Lobby") && !IsShown("NoConnection"), "frames go on while the server hangs");
    ExpectOverlay(bot, "server hangs");
    // Given up on while the retry waits: the retry's failure must not bring the overlay back.
    TapButton(bot, "NoConnection/Retry");
    TapButton(bot, "NoConnection/Close");
    // Uses the steady clock because the timeout runs in real time. The wait is the default
    // Destination's timeout plus one second, counted from after the tap. A check made earlier
    // could pass merely because the retry had not failed yet.
    const auto failed = std::chrono::steady_clock::now() + online::Destination{}.timeout + std::chrono::seconds(1);
    Await(bot, "the retry has failed", [&] { return std::chrono::steady_clock::now() > failed; });
    bot.Expect(!IsShown("NoConnection") && !IsShown("Lobby"), "the overlay and the lobby stay closed");
    server.SetFrozen(false);
    OpenSocial(bot, "Chat");
    Await(bot, "the lobby is connected", [] { return online::Services::Get().lobby->IsConnected(); });
    TapButton(bot, "Lobby/Close");
}

void Play(Bot& bot) {
    ServerProcess server;
    server.Start(kUnhurried);
    const std::string home = bot.DataDir();
    const std::string first = NewPlayer(bot, home + "/first", server);
    const std::string second = NewPlayer(bot, home + "/second", server);

    TakeTurn(bot, first);
    // Copied while this player's game runs, since after the next TakeTurn Game() answers for the
    // other player.
    const std::string richer = Game().userName;
    ExpectCloudFollows(bot);
    GainALevel(bot);
    ExpectCloudFollows(bot);
    TapButton(bot, "Settings");
    bot.Wait(0.5f);
    bot.ExpectEqual(ReadText(bot, "CloudStatus"), "Save Completed", "the cloud copy's status");
    bot.Milestone("cloud copy saved");
    TapButton(bot, "SettingsPopup/Close");
    OpenSocial(bot, "Leaderboard");
    ExpectBoard(bot, {richer});
    TapButton(bot, "Ranking/Close");
    NameRoom(bot, "Create", "CreateRoom");
    bot.Milestone("room created");

    TakeTurn(bot, second);
    // The order is the expected ranking: the first player has gained a level, while the second
    // comes straight from the prepared hotel.
    const std::vector names{richer, Game().userName};
    OpenSocial(bot, "Leaderboard");
    ExpectBoard(bot, names);
    bot.Wait(0.5f);
    bot.Milestone("second player's board");
    TapButton(bot, "Ranking/Close");
    NameRoom(bot, "Enter", "JoinRoom");
    TapButton(bot, "RoomButton");
    bot.WaitForScene("Room");
    bot.ExpectEqual(online::Services::Get().lobby->CurrentRoom(), kRoom, "the room entered");
    bot.Milestone("room entered");
    TapButton(bot, "Back");
    bot.WaitForScene("Game");
    Hotelier(bot).Wait(3);
    ExpectAds(bot, true);

    // Only the server is told to drop ads, so the game launched next has to learn it from there.
    // LoseTheServer later restarts with kUnhurried alone, which leaves this option out again.
    std::vector<std::string> withoutAds = kUnhurried;
    withoutAds.insert(withoutAds.end(), {"--use-ads", "false"});
    server.Start(withoutAds);
    TakeTurn(bot, first);
    ExpectAds(bot, false);
    bot.Milestone("no ads");

    LoseTheServer(bot, server, names);
    // Taken after the faults, so it includes what was bought while the server was down. The
    // relaunched game must load the same totals from its folder, and the cloud must then match
    // them.
    const auto [cash, exp] = std::pair(Game().collectedMoney, Game().collectedExp);
    TakeTurn(bot, first);
    bot.Expect(Game().collectedMoney == cash && Game().collectedExp == exp, "the save holds what was done meanwhile");
    ExpectCloudFollows(bot);
    bot.Quit();
}

const Register<Scenario> kOnlineTwoPlayers("online-two-players",
                                           {"Two games share a server's board and lobby, and outlive its faults",
                                            Play});

}  // namespace
}  // namespace playtest
