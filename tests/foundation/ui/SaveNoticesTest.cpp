/*
 * Covers what the player is told when a save can't be read or written. Damaged files are written
 * straight to disk, behind RecordFile, so a load then meets them as after a crash; the notice
 * follows in a later step. One group works in a plain mode, one checks the text of the message
 * alone, and one plays the real hotel through a bot to see how the notice takes its turn among
 * other popups. In each case the file may be lost, restored from its copy or still waiting to be
 * written.
 */
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/ModeTest.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/PopupManager.h"
#include "foundation/ui/SaveNotices.h"
#include "playtest/Controls.h"
#include "playtest/HotelSaves.h"

namespace foundation {
namespace {

using testing::HasSubstr;

class SaveNoticesTest : public ModeTest {
protected:
    static SaveNotices& Notices() { return *SaveNotices::Instance(); }
    static bool IsPopupShown() { return Notices().lostPopup->IsShown(); }
    std::string PathOf(std::string_view name) const { return dataDir.Path() + "/" + std::string(name); }
};

TEST_F(SaveNoticesTest, AFileLostForGoodIsToldOnceWithWhereItWasKept) {
    // JSON broken off inside an array. No good copy exists yet, so the load has to fail.
    engine::files::Replace(PathOf(UserJson::kFileName), "{\"UserData\": [");
    UserJson user;
    EXPECT_FALSE(RecordFile(UserJson::kFileName).Load(user));
    TakeErrors();
    Step();
    ASSERT_TRUE(IsPopupShown());
    // The text must give both the folder and the name under which the damaged file was set aside.
    for (const std::string& kept : {dataDir.Path(), std::string("User.json.unreadable-1")}) {
        EXPECT_THAT(Notices().lostText->Value(), HasSubstr(kept));
    }
    EXPECT_TRUE(avatar->IsStopped() && IsPanelFlagged());

    Notices().lostPopup->Hide();
    RecordFile(UserJson::kFileName).Create(user);
    // A new file that loads well must not bring the notice back.
    EXPECT_TRUE(RecordFile(UserJson::kFileName).Load(user));
    Run(1);
    EXPECT_FALSE(IsPopupShown() || avatar->IsStopped());
}

TEST_F(SaveNoticesTest, AFileReadFromItsLastGoodCopyIsToldOnce) {
    UserJson user;
    user.coinUpgradeAbility = 7;
    RecordFile(UserJson::kFileName).Create(user);
    Step();
    EXPECT_TRUE(RecordFile(UserJson::kFileName).Load(user));
    Step();
    engine::files::Replace(PathOf(UserJson::kFileName), "{\"UserData\": [");
    // A fresh object, so the 7 checked below can only have come from the kept copy.
    UserJson restored;
    EXPECT_TRUE(RecordFile(UserJson::kFileName).Load(restored));
    EXPECT_EQ(restored.coinUpgradeAbility, 7);
    TakeErrors();
    Step();
    ASSERT_TRUE(IsPopupShown());
    EXPECT_THAT(Notices().lostText->Value(), HasSubstr("backup instead: your hotel"));

    Notices().lostPopup->Hide();
    Run(1);
    EXPECT_FALSE(IsPopupShown());
}

TEST_F(SaveNoticesTest, TheNoticeShowsWhileAWriteWaitsAndItIsTriedEveryFewSeconds) {
    RecordFile file(UserJson::kFileName);
    UserJson user;
    file.Create(user);
    int tries = 0;
    // Acts as a full disk: each attempt to create a file is counted and then fails. Other write
    // steps pass, so one attempt counts once.
    engine::SaveFiles::Get().writeProbe = [&](engine::files::WriteStep step, const std::string&) {
        if (step != engine::files::WriteStep::Create) return;
        ++tries;
        throw std::system_error(ENOSPC, std::generic_category());
    };
    user.coinUpgradeAbility = 7;
    // Save succeeds although nothing can reach the disk, because the write itself comes at the end
    // of the step.
    EXPECT_TRUE(file.Save(user));
    Step();
    TakeErrors();
    Step();
    EXPECT_TRUE(Notices().unsavedNotice->ActiveSelf());
    Run(SaveNotices::kSecondsBetweenTries * 3 + 0.5f);
    // One try for the save and one after each of three waits; the extra half second keeps the last
    // wait clear of rounding.
    EXPECT_EQ(tries, 4);

    // With the probe gone, the next try succeeds without another Save, and the waiting value of 7
    // is what gets written.
    engine::SaveFiles::Get().writeProbe = {};
    Run(SaveNotices::kSecondsBetweenTries);
    EXPECT_FALSE(Notices().unsavedNotice->ActiveSelf());
    UserJson saved;
    ASSERT_TRUE(RecordFile(UserJson::kFileName).Load(saved));
    EXPECT_EQ(saved.coinUpgradeAbility, 7);
    EXPECT_TRUE(TakeErrors().empty());
}

// DamageMessage builds its text from the damage alone, so no mode has to run here.
TEST(SaveNoticesMessage, SaysWhatWasLostOrReadFromABackupAndWhetherTheHotelIsSafe) {
    // FromABackup stands between the others: the message then says neither that the hotel is safe
    // nor that the game starts afresh.
    enum class Hotel : std::uint8_t { Safe, FromABackup, Lost };
    struct Case {
        SaveNotices::Damage damage;
        std::vector<std::string> says;
        Hotel hotel;
    };
    const Case cases[] = {
        {{.lost = {"/d/User.json.unreadable-1"}}, {"starts afresh"}, Hotel::Lost},
        {{.lost = {"/d/Gacha.json.unreadable-1"}}, {"Starting afresh: your gacha tickets and pity."}, Hotel::Safe},
        {{.lost = {"/d/DateTime.json.unreadable-2"}}, {"daily quests"}, Hotel::Safe},
        {{.lost = {"/d/Preferences.json.unreadable-1"}}, {"settings and switches"}, Hotel::Safe},
        {{.lost = {"/d/Gacha.json.unreadable-1", "/d/DateTime.json.unreadable-1"}},
         {"gacha tickets", "daily quests"},
         Hotel::Safe},
        {{.lost = {"/d/DateTime.json.unreadable-1", "/d/User.json.unreadable-3"}}, {"starts afresh"}, Hotel::Lost},
        {{.restored = {"User.json"}}, {"backup instead: your hotel.", "may be missing"}, Hotel::FromABackup},
        {{.restored = {"Gacha.json"}}, {"backup instead: your gacha tickets", "may be missing"}, Hotel::Safe},
        {{.lost = {"/d/Gacha.json.unreadable-1"}, .restored = {"User.json"}},
         {"Starting afresh: your gacha", "backup instead: your hotel."},
         Hotel::FromABackup},
    };
    for (const Case& damaged : cases) {
        const std::string message = SaveNotices::DamageMessage(damaged.damage);
        SCOPED_TRACE(message);
        for (const std::string& words : damaged.says) EXPECT_THAT(message, HasSubstr(words));
        // Where the lost ones were kept: the folder, once, and each file.
        EXPECT_EQ(message.find("/d:") != std::string::npos, !damaged.damage.lost.empty());
        // Cutting off the three characters of "/d/" leaves the bare file name, such as
        // "User.json.unreadable-1".
        for (const std::string& path : damaged.damage.lost) EXPECT_THAT(message, HasSubstr(path.substr(3)));
        EXPECT_EQ(message.find("hotel is safe") != std::string::npos, damaged.hotel == Hotel::Safe);
        EXPECT_EQ(message.find("game starts afresh") != std::string::npos, damaged.hotel == Hotel::Lost);
    }
}

/// Leaves the save of a hotel whose tickets can't be read, nor their copy; with `greeted`, a welcome and the daily
/// offer wait at the next start.
void PrepareDamagedTickets(playtest::Bot& bot, bool greeted) {
    playtest::PrepareBuiltHotel(bot, 1);
    if (greeted) {
        bot.LaunchInto("Game");
        // The piggy bank starts to fill.
        bot.Wait(1.5f);
        engine::Prefs::SaveInt("WelcomeBack", 1);
        bot.Quit();
        // 86400 seconds are one day, which makes the daily offer due. The game is quit first, so
        // the day passes between two runs.
        bot.SkipTime(86400);
    }
    // The copy has to be damaged too; otherwise the tickets would be restored from it and not
    // lost.
    for (const char* name : {"Gacha.json", "Gacha.json.good"}) {
        engine::files::Replace(bot.DataDir() + "/" + name, "{\"UserData\": [");
    }
    // Reading the damaged files logs this error, so it is allowed before the launch that will meet
    // it.
    bot.AllowError("Không thể đọc dữ liệu");
}

TEST(SaveNoticesInTheHotel, TheNoticeComesBeforeTheGreetingsAndTheyFollowInTurn) {
    playtest::Bot bot;
    PrepareDamagedTickets(bot, true);
    bot.LaunchInto("Game");
    const auto notices = SaveNotices::Instance();
    // Checked at every step, so a greeting that showed for a single one would be caught.
    for (int step = 0; step < 60; ++step) {
        ASSERT_TRUE(notices->lostPopup->IsShown()) << step;
        for (const char* greeting : {"WelcomeBack", "DailyOffer"}) EXPECT_FALSE(playtest::IsShown(greeting)) << step;
        bot.Step();
    }
    EXPECT_THAT(notices->lostText->Value(), HasSubstr("hotel is safe"));

    // Then each in its turn, as without the notice.
    playtest::TapButton(bot, "SaveLost/Ok");
    playtest::WaitUntilShown(bot, "WelcomeBack", 1);
    EXPECT_FALSE(playtest::IsShown("DailyOffer"));
    playtest::TapButton(bot, "WelcomeBack/Claim");
    playtest::TapButton(bot, "Piggy/Close");
    playtest::WaitUntilShown(bot, "DailyOffer", 1);
}

TEST(SaveNoticesInTheHotel, APopupShownBeneathTheNoticeComesWhenItIsClosed) {
    playtest::Bot bot;
    PrepareDamagedTickets(bot, false);
    bot.LaunchInto("Game");
    bot.Step();
    ASSERT_TRUE(SaveNotices::Instance()->lostPopup->IsShown());
    // The request is accepted while the notice is up, but the popup stays hidden until the notice
    // is closed.
    ASSERT_TRUE(PopupManager::Show(&PopupManager::uiGemOfferManager));
    bot.Wait(0.5f);
    EXPECT_FALSE(playtest::IsShown("GemOffer"));

    playtest::TapButton(bot, "SaveLost/Ok");
    playtest::WaitUntilShown(bot, "GemOffer", 1);
    playtest::TapButton(bot, "GemOffer/Close");
}

TEST_F(SaveNoticesTest, ADataFolderDeletedWhilePlayingIsMadeAgainWithEveryFile) {
    UserJson user;
    user.coinUpgradeAbility = 3;
    RecordFile("Other.json").Create(user);
    // After this launch Other.json is only loaded, never saved, so its return can't come from an
    // ordinary write.
    Launch();  // A run that only reads it.
    ASSERT_TRUE(RecordFile("Other.json").Load(user));
    RecordFile userFile(UserJson::kFileName);
    userFile.Create(user);
    // Takes away the whole folder, including files that have no change waiting.
    std::filesystem::remove_all(dataDir.Path());

    user.coinUpgradeAbility = 7;
    EXPECT_TRUE(userFile.Save(user));
    // The commit at the end of the step finds the folder gone and makes it again before it writes.
    Step();
    EXPECT_FALSE(Notices().unsavedNotice->ActiveSelf());
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("was deleted")));

    // A new start, so both files are read from the folder that was made again.
    Restart();
    // User.json must hold the later 7, and Other.json the 3 it had when it was read.
    for (const auto& [name, amount] : {std::pair{UserJson::kFileName, 7}, {"Other.json", 3}}) {
        UserJson saved;
        ASSERT_TRUE(RecordFile(name).Load(saved)) << name;
        EXPECT_EQ(saved.coinUpgradeAbility, amount) << name;
    }
}

}  // namespace
}  // namespace foundation
