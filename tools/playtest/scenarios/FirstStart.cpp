/*
 * Plays the game as a new player and then as one whose disk and files go wrong, driving it through
 * a Bot and checking what is shown, heard and stored. Play runs the steps in a fixed order on one
 * data folder, so a step starts from the files and switch positions that earlier steps left. Each
 * step leaves the game running, and a later one quits it first where it has to change files
 * underneath it. The settings helpers are shared by the restart and full-disk steps, which throw
 * the switches an even number of times so that they end up on again.
 */
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "content/art/widgets/Widgets.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Interface.h"
#include "foundation/player/PlayerController.h"
#include "foundation/save/SharedSave.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/SaveNotices.h"
#include "foundation/ui/UILoadingManager.h"
#include "foundation/ui/settings/ButtonSwitch.h"
#include "foundation/ui/settings/UISettingManager.h"
#include "hotel/state/GameManager.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Registry.h"

namespace playtest {
namespace {

using namespace foundation;
using engine::Vec2;
using engine::Vec3;

// These paths serve both to find the switches and as the text of a failed expectation.
constexpr std::array kSwitches{"SettingsPopup/Music", "SettingsPopup/Sound", "SettingsPopup/Vibration"};

bool IsMusicAudible() { return std::ranges::count(engine::Audio::Audible(), "HotelMusic") > 0; }

// Judges by the key that a plain record carries at its top: if it can be read in the bytes, the
// file isn't encrypted.
bool IsEncrypted(const std::string& path) { return engine::files::Read(path).find("UserData") == std::string::npos; }

/// Whether the data folder holds these bytes under the name that an unreadable file `name` is given.
bool IsKeptAside(const Bot& bot, std::string_view name, const std::string& bytes) {
    return std::ranges::any_of(std::filesystem::directory_iterator(bot.DataDir()), [&](const auto& entry) {
        // The end of the name is left open, so several kept files of one name can lie side by
        // side. Comparing the bytes tells this damage from an earlier one, and the name is tested
        // first so that other files aren't read.
        return entry.path().filename().string().starts_with(fmt::format("{}.unreadable-", name)) &&
               engine::files::Read(entry.path()) == bytes;
    });
}

void WatchTheLoadingScreen(Bot& bot) {
    bot.Launch();
    const auto bar = bot.See<UILoadingManager>()->loadingBar;
    bot.ExpectEqual(bar->fillAmount, 0.0f, "the loading bar at the start");
    bot.Wait(5);
    // The bar doesn't run evenly: 5 of the 7 seconds until the hotel would be 0.71 of an even
    // fill, not 0.8.
    bot.ExpectNear(bar->fillAmount, 0.8, 0.001, "the loading bar after 5 s");
    bot.Milestone("loading screen");
    bot.WaitForScene("Game");
    bot.ExpectNear(bot.Seconds(), 7, 0.05, "the time until the hotel");
    bot.Step();
    bot.Expect(IsMusicAudible(), "music in the hotel");
}

void RunByDragging(Bot& bot) {
    const auto avatar = PlayerController::Instance();
    // Half the width and a quarter of the height, counted from the bottom since y grows upward:
    // (270, 240) on a 540x960 screen.
    const Vec2 finger = engine::Input::ScreenSize() * Vec2(0.5f, 0.25f);
    // The hotel opens its doors first, and a drag on them is no drag in the hotel.
    WaitUntilHidden(bot, "Opening");
    // An interface element under the finger could take the press, and the checks below would then
    // say nothing about running.
    bot.Expect(!engine::Interface::ElementAt(finger), "nothing covers the hotel");
    const Vec3 start = avatar->Position();
    bot.Press(finger);
    bot.DragTo(finger + Vec2(0, 3));
    bot.Step(5);

    const engine::Camera& camera = *engine::Camera::Main();
    // Both spots are projected through the camera as it stands now. A camera that has followed the
    // avatar therefore doesn't cancel out the movement.
    const Vec3 onScreen = camera.WorldToScreen(avatar->Position()) - camera.WorldToScreen(start);
    // Straight up, but for the perspective of a spot off the middle of the screen.
    bot.Expect(onScreen.y > 0 && std::abs(onScreen.x) < 0.05f * onScreen.y,
               "a drag upward runs the avatar up the screen");
    // The factor 10 counts the run as a tenth of a second, so a speed of 5.5 means 0.55 units
    // covered. The tolerance of 0.01 is then a thousandth of a unit.
    bot.ExpectNear(engine::Distance(avatar->Position(), start) * 10, 5.5, 0.01, "the speed after a drag of 3 pixels");
    bot.DragTo(finger + Vec2(30, 60));
    bot.Milestone("running");

    // Taken before the release and compared exactly, so even a short slide after lifting the
    // finger fails.
    const Vec3 last = avatar->Position();
    bot.Release();
    bot.Expect(!avatar->isMove && avatar->Position() == last, "the avatar stops in the step of the release");
}

void CheckTheFiles(Bot& bot) {
    for (const char* name : {"User.json", "DateTime.json", "Gacha.json"}) {
        bot.Expect(IsEncrypted(bot.DataDir() + "/" + name), fmt::format("{} is encrypted", name));
    }
    for (const auto& entry : std::filesystem::directory_iterator(bot.DataDir())) {
        bot.Expect(entry.path().extension() != ".tmp", "no temporary file is left");
    }
}

// The game has to be down before the record is swapped, or it could write its own over it. The
// encryption is checked straight after the launch with no wait, so the new save must be complete
// by the time the scene is up.
void StartFromAPlainRecord(Bot& bot) {
    bot.Quit();
    const std::string path = bot.DataDir() + "/User.json";
    engine::files::Replace(
        path,
        R"({"UserData": {"coinUpgradeAbility": 77, "hotelList": [{"isOpened": 1, "level": 2, "expAmount": 10}]}})");
    bot.LaunchInto("Game");
    bot.ExpectEqual(SharedSave::Current()->userJson.coinUpgradeAbility, 77, "the coins of the plain record");
    bot.Expect(IsEncrypted(path), "the plain record is saved again, encrypted");
}

// Leaves the popup open for ThrowSwitchesAndClose. The flag is what all three switches are
// expected to show; nothing is set here.
void OpenSettings(Bot& bot, bool switchesOn) {
    TapButton(bot, bot.See<UISettingManager>()->settingButton);
    bot.Wait(0.5f);
    bot.Expect(PlayerController::Instance()->IsStopped(), "the popup holds the avatar");
    for (const char* name : kSwitches) {
        bot.ExpectEqual(WaitUntilShown(bot, name).Require<ButtonSwitch>().IsOn(), switchesOn, name);
    }
}

// Needs the popup open. A tap turns a switch over whatever its position, so a second call after
// reopening the settings restores the first state.
void ThrowSwitchesAndClose(Bot& bot) {
    for (const char* name : kSwitches) TapButton(bot, name);
    TapButton(bot, "SettingsPopup/Close");
    WaitUntilHidden(bot, "SettingsPopup");
    bot.Expect(!PlayerController::Instance()->IsStopped(), "the avatar is free again");
}

// Expects all switches on at the start and leaves them on, which TellOfAFullDisk relies on.
void ChangeSettingsAcrossARestart(Bot& bot) {
    OpenSettings(bot, true);
    bot.Milestone("settings");
    ThrowSwitchesAndClose(bot);
    bot.Expect(!IsMusicAudible(), "the music is off");

    bot.Kill();
    bot.Launch();
    // One second is well inside the seven that loading takes, so this catches music that starts
    // before the settings have been applied.
    bot.Wait(1);
    bot.Expect(!IsMusicAudible(), "the music stays off behind the loading screen");
    bot.WaitForScene("Game");
    OpenSettings(bot, false);
    bot.Milestone("settings after a restart");
    ThrowSwitchesAndClose(bot);
    bot.Expect(IsMusicAudible(), "the music is back");
}

/// A new player is offered no ads yet, so this puts two offers of its own over the scene.
void SkipOneAdAndWatchAnother(Bot& bot) {
    // Collects the names of the offers that paid, in order. A reward given twice would read
    // "SecondSecond" and one for the skipped ad would put "First" in front, so one comparison
    // covers who paid and how often.
    std::string paid;
    engine::Ref<engine::Object> offers;
    engine::Build([&] {
        namespace widgets = content::widgets;
        offers = widgets::AddScreen("Offers", 500);
        for (const float x : {-220.0f, 220.0f}) {
            // The sign of x picks the name: -220 gives "First" and 220 gives "Second".
            const char* name = x < 0 ? "First" : "Second";
            auto& offer =
                widgets::AddButton(*offers, name, widgets::Bottom(x, 300), "<ad>Free").Self().Add<RewardedAdButton>();
            // The name is a literal and can be copied as a pointer, but the string is a local held
            // by reference. The offers must therefore be destroyed before this function returns,
            // as its last line does.
            offer.rewarded.Connect(offer, [&paid, name] { paid += name; });
        }
    });

    TapButton(bot, "Offers/First");
    bot.Wait(1);
    bot.Milestone("rewarded ad");
    // Read with the ad already up, and compared after it has closed and four more seconds have
    // passed, so that a drag acted on late is noticed too.
    const Vec3 standing = PlayerController::Instance()->Position();
    bot.Swipe({200, 300}, {300, 500}, 0.5f);
    bot.Expect(!CanTap("Offers/Second"), "the ad covers the buttons");
    CloseAd(bot);
    // Gives a reward that comes late the time to arrive before the string is expected to be empty.
    bot.Wait(4);
    bot.Expect(PlayerController::Instance()->Position() == standing, "a drag on the ad doesn't move the avatar");
    bot.ExpectEqual(paid, "", "the rewards after skipping");

    TapButton(bot, "Offers/Second");
    WatchAd(bot);
    bot.Wait(4);
    bot.ExpectEqual(paid, "Second", "the rewards after watching");
    offers->Destroy();
}

/// Every kind of damage to the files that the player keeps: the game starts, keeps the damaged file and goes on from
/// the last good copy, and a record that reads but doesn't fit the hotel is made to fit.
void StartFromDamagedFiles(Bot& bot) {
    // A copy, because the game that owns the record is quit next and the values are needed through
    // all the launches below.
    const foundation::UserJson before = SharedSave::Current()->userJson;
    bot.Quit();
    const std::string path = bot.DataDir() + "/User.json";
    const std::string sound = engine::files::Read(path);
    std::string flipped = sound;
    // One bit in the middle changes while the length stays the same, so the size of the file can't
    // give the damage away.
    flipped[flipped.size() / 2] ^= 1;
    // The four cases are an empty file, one cut in half, one with a flipped bit, and readable JSON
    // with a number where the list of hotels belongs.
    for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() / 2), flipped,
                                     std::string(R"({"UserData": {"hotelList": 5}})")}) {
        // The last good copy beside it is left alone, which is why the coins from before are
        // expected after each of the four launches.
        engine::files::Replace(path, bytes);
        // Allowed anew in each round, before the launch that reports it.
        bot.AllowError("Không thể đọc dữ liệu");
        bot.LaunchInto("Game");
        bot.Wait(1);
        bot.ExpectEqual(SharedSave::Current()->userJson.coinUpgradeAbility, before.coinUpgradeAbility,
                        "the coins after a damaged record");
        bot.Expect(IsKeptAside(bot, "User.json", bytes), "the damaged record is kept aside");
        bot.Quit();
    }

    // Skin 99, level 999, zone 7 and room 40 are out of place, but the 5 coins are fine and must
    // survive. That they do shows that this record was repaired and not replaced by the last good
    // copy.
    engine::files::Replace(path, R"({"UserData": {"coinUpgradeAbility": 5, "idSkin": 99, "hotelList": [)"
                                 R"({"isOpened": 1, "level": 999, "zones": [{"id": 7, "rooms": [{"id": 40}]}]}]}})");
    bot.LaunchInto("Game");
    bot.Wait(2);
    // Refers to the live record of the running game, so it isn't used beyond the next Quit.
    const foundation::UserJson& odd = SharedSave::Current()->userJson;
    bot.ExpectEqual(odd.coinUpgradeAbility, 5, "the coins of a record that doesn't fit");
    bot.Expect(odd.idSkin >= 0 && odd.idSkin < std::ssize(odd.listSkins), "the skin worn is one that exists");
    // The record lists a single zone, and fitting it must bring back as many as the hotel had
    // before.
    bot.ExpectEqual(odd.hotelList.at(0).zones.size(), before.hotelList.at(0).zones.size(), "the zones");
    // It has no experience.
    bot.ExpectEqual(hotel::GameManager::Instance()->levelExp, 1, "the level of a record that doesn't fit");
    bot.ExpectEqual(odd.hotelList.at(0).level, 1, "the level saved");
    bot.Milestone("a record that didn't fit");

    bot.Quit();
    for (const char* name : {"DateTime.json", "Gacha.json", "Preferences.json"}) {
        // An object that is opened and never closed, so it can't be parsed. User.json is left as
        // it is, and its 5 coins are checked at the end to show that damage beside it doesn't
        // spread.
        engine::files::Replace(fmt::format("{}/{}", bot.DataDir(), name), "{");
    }
    // Not for the preferences, which only warn.
    for (int i = 0; i < 2; ++i) bot.AllowError("Không thể đọc dữ liệu");
    bot.LaunchInto("Game");
    bot.Wait(1);
    for (const char* name : {"DateTime.json", "Gacha.json", "Preferences.json"}) {
        bot.Expect(IsKeptAside(bot, name, "{"), fmt::format("{} is kept aside", name));
    }
    bot.ExpectEqual(SharedSave::Current()->userJson.coinUpgradeAbility, 5, "the coins beside damaged files");
}

/// A disk that is full for a while: the player is told for as long as it lasts, and what failed is saved after it.
void TellOfAFullDisk(Bot& bot) {
    // Fails a save at its first named step, creating the file, and lets other steps pass. The
    // allowance is made just before the throw, so there is one for each failure however often the
    // game tries again.
    engine::SaveFiles::Get().writeProbe = [&bot](engine::files::WriteStep step, const std::string&) {
        if (step != engine::files::WriteStep::Create) return;
        bot.AllowError("Error saving data");
        throw std::system_error(ENOSPC, std::generic_category());
    };
    OpenSettings(bot, true);
    ThrowSwitchesAndClose(bot);
    WaitUntilShown(bot, "SaveNotices/Unsaved", 1);
    // Longer than the pause between tries, so at least one more try has failed by now and the
    // notice must have outlived it.
    bot.Wait(SaveNotices::kSecondsBetweenTries + 1);
    bot.Expect(IsShown("SaveNotices/Unsaved"), "the notice while the disk is full");
    bot.Milestone("saving failed");
    // With the probe gone the next try succeeds. It comes within one pause, so one pause and a
    // second is enough for the notice to go.
    engine::SaveFiles::Get().writeProbe = {};
    WaitUntilHidden(bot, "SaveNotices/Unsaved", SaveNotices::kSecondsBetweenTries + 1);

    // The game isn't asked to save here. Finding the switches off afterwards proves that the
    // repeated try stored the change that had failed.
    bot.Kill();
    bot.LaunchInto("Game");
    OpenSettings(bot, false);
    ThrowSwitchesAndClose(bot);
}

/// A record that is lost for good, with its last good copy: the player hears of it once.
void TellOfALostSave(Bot& bot) {
    bot.Quit();
    const std::string path = bot.DataDir() + "/User.json";
    // Damaging the copy as well leaves nothing to fall back on, unlike in StartFromDamagedFiles,
    // where the good copy stays.
    for (const std::string& file : {path, path + ".good"}) engine::files::Replace(file, "{");
    bot.AllowError("Không thể đọc dữ liệu");
    bot.LaunchInto("Game");
    WaitUntilShown(bot, "SaveLost");
    // The start of the kept file's name is enough, since its ending isn't known here.
    bot.Expect(ReadText(bot, "SaveLost/Message").find("User.json.unreadable-") != std::string::npos,
               "where the save was kept");
    bot.Wait(1);
    bot.Milestone("a save lost for good");
    TapButton(bot, "SaveLost/Ok");
    WaitUntilHidden(bot, "SaveLost");
    bot.Restart();
    // Time for the message to come up if it were going to, so that its absence means something.
    bot.Wait(2);
    bot.Expect(!IsShown("SaveLost"), "the lost save is told of once");
}

// The order matters: the loading times are measured on the first launch, the file check needs
// records that play has written, and the lost save comes last because it destroys the progress
// that the others build on.
void Play(Bot& bot) {
    WatchTheLoadingScreen(bot);
    RunByDragging(bot);
    CheckTheFiles(bot);
    StartFromAPlainRecord(bot);
    ChangeSettingsAcrossARestart(bot);
    TellOfAFullDisk(bot);
    SkipOneAdAndWatchAnother(bot);
    StartFromDamagedFiles(bot);
    TellOfALostSave(bot);
}

const Register<Scenario> kFirstStart("first-start",
                                     {"From the loading screen to the first steps, files, settings and ads", Play});

}  // namespace
}  // namespace playtest
