/*
 * Checks that a stored record outlives failing disks, killed processes, damaged files and a
 * changed secret, and that Prefs keeps what was saved. The SaveFiles tests go through the
 * fixture's Write, which stores and commits one Purse, and Read, which returns the value with the
 * source it came from. Between the two, a test harms the file under dataDir or makes a step fail.
 * Restart plays a new start of the program, so what is read after it must have reached the disk.
 */
#include "engine/storage/SaveFiles.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <system_error>

#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Source = ReadReport::Source;
using testing::ElementsAre;
using testing::HasSubstr;

struct Purse {
    // No test writes -1, so a purse that could not be read cannot pass for a stored one.
    int cash = -1;
    std::vector<int> history;
    ENGINE_FIELDS(cash, history)
};

class SaveFilesTest : public EngineTest {
protected:
    /// Writes and commits; false when the disk failed.
    static bool Write(int cash) {
        // The 3000 repeated numbers make the record thousands of bytes long, which gives a kill
        // something to interrupt.
        SaveFiles::Get().Write("Purse", "Key", Purse{cash, std::vector(3000, cash)});
        SaveFiles::Get().Commit();
        return !SaveFiles::Get().HasUnsaved();
    }

    static std::pair<Source, int> Read() {
        Purse purse;
        const Source source = SaveFiles::Get().Read("Purse", "Key", purse).source;
        return {source, purse.cash};
    }

    const std::string path = dataDir.Path() + "/Purse";
};

TEST_F(SaveFilesTest, AFailureAtAnyStepOfAWriteLeavesTheOldRecord) {
    using enum files::WriteStep;
    for (const files::WriteStep failing : {Create, Write, Close, Rename}) {
        Restart();
        // Qualified because `using enum` brings in an enumerator Write that hides the fixture's
        // method here.
        ASSERT_TRUE(SaveFilesTest::Write(1));
        SaveFiles::Get().writeProbe = [=](files::WriteStep step, const std::string&) {
            if (step == failing) throw std::system_error(ENOSPC, std::generic_category());
        };
        EXPECT_FALSE(SaveFilesTest::Write(2));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Error saving data: ")));
        EXPECT_FALSE(files::Exists(path + ".tmp"));
        EXPECT_EQ(Read(), std::pair(Source::Encrypted, 2)) << "what waits is what is read";
        Restart();
        EXPECT_EQ(Read(), std::pair(Source::Encrypted, 1));
    }
}

TEST_F(SaveFilesTest, AProcessKilledWhileWritingLeavesTheOldOrTheNewRecord) {
    std::minstd_rand random(1);
    ASSERT_TRUE(Write(0));
    for (int round = 0, saved = 0; round < 40; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // A number is reported only after its commit succeeded. If 7 is the last one reported,
            // the kill came before the report of 8, so the file may hold 7 or already 8.
            for (int cash = saved + 1; Write(cash) && write(progress[1], &cash, sizeof cash) > 0;) ++cash;
            // _exit skips the exit handlers inherited from the parent, which would otherwise run
            // in the child too.
            _exit(1);
        }
        // With this end still open in the parent, the draining loop below would never see the end
        // of the pipe and would hang.
        close(progress[1]);
        int finished = 0;
        EXPECT_GT(read(progress[0], &finished, sizeof finished), 0);
        usleep(random() % 3000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(progress[0], &finished, sizeof finished) > 0) continue;
        close(progress[0]);

        const auto [source, cash] = Read();
        ASSERT_EQ(source, Source::Encrypted);
        ASSERT_THAT(cash, testing::AnyOf(finished, finished + 1));
        saved = cash;
    }
}

TEST_F(SaveFilesTest, ADamagedFileIsKeptAndTheLastGoodCopyTakesItsPlace) {
    Write(1);
    Game().Quit();
    // Quitting has kept 1 as the good copy. With 2 in the file, the value read tells which of the
    // two was used.
    Write(2);
    const std::string sound = files::Read(path);
    EXPECT_THAT(sound, testing::Not(HasSubstr("cash")));

    std::vector<std::string> damaged = {"",
                                        sound.substr(0, 10),
                                        sound.substr(0, sound.size() - 1),
                                        std::string(100000, '['),
                                        "[1]",
                                        R"({"Other": {"cash": 5}})",
                                        R"({"Key": 5})",
                                        R"({"Key": {"gold": 5}})",
                                        R"({"Key": {"cash": "5"}})",
                                        R"({"Key": {"cash": 1e999}})",
                                        R"({"Key": {"cash": 5, "history": [null]}})"};
    for (const std::size_t at : {std::size_t{0}, std::size_t{10}, sound.size() / 2, sound.size() - 1}) {
        // Flips the lowest bit of a single byte, so even the smallest damage has to be noticed,
        // wherever it lies.
        damaged.emplace_back(sound)[at] ^= 1;
    }
    for (const std::string& bytes : damaged) {
        files::Replace(path, bytes);
        Game().Quit();  // Must not take the damaged file for a good one.
        EXPECT_EQ(Read(), std::pair(Source::LastGoodCopy, 1)) << bytes.substr(0, 40);
        // The first read has put the good copy back as the file, so the second finds it sound and
        // the next round starts from a good state.
        EXPECT_EQ(Read(), std::pair(Source::Encrypted, 1));
        Step();
    }
    // The suffix counts from 1 in the order of damage: 11 listed texts and 4 with a flipped bit
    // give 1 to 15.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(files::Read(fmt::format("{}.unreadable-{}", path, i + 1)), damaged[i]);
    }
}

TEST_F(SaveFilesTest, AnotherSecretDestroysNeitherTheFileNorItsCopy) {
    Write(1);
    Read();
    const std::string bytes = files::Read(path);
    files::Replace(dataDir.Path() + "/settings.json", R"({"saveSecret": "another"})");
    Restart();

    // Neither the file nor its copy can be read under the new secret, so the purse keeps its
    // default.
    EXPECT_EQ(Read(), std::pair(Source::Lost, -1));
    Write(2);
    Game().Quit();
    EXPECT_EQ(files::Read(path + ".unreadable-1"), bytes);
    EXPECT_EQ(files::Read(path + ".good.unreadable-1"), bytes);
}

using PrefsTest = EngineTest;

TEST_F(PrefsTest, OnlyWhatWasSavedSurvivesAKill) {
    Prefs::SetInt("Gone", 1);
    Prefs::SetInt("Sound", 1);
    // Replaces the integer under the same key. The empty string counts as a stored value, so
    // GetString returns it while GetInt falls back to 7.
    Prefs::SetString("Sound", "");
    Prefs::SaveInt("Music", 0);
    Prefs::DeleteKey("Gone");
    Prefs::Save();
    Step();
    Prefs::SetInt("Unsaved", 1);
    Restart();

    EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
    EXPECT_EQ(Prefs::GetString("Music", "fallback"), "fallback");
    EXPECT_EQ(Prefs::GetString("Sound", "fallback"), "");
    EXPECT_EQ(Prefs::GetInt("Sound", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    EXPECT_FALSE(Prefs::HasKey("Unsaved"));
}

TEST_F(PrefsTest, WhatIsSetAtPauseQuitOrSceneChangeIsSaved) {
    // No handler calls Save, so a value survives the Restart only if the engine saves after the
    // handlers have run.
    struct Leaver : Component {
        void OnPause(bool) override { Prefs::SetInt("Pause", 1); }
        void OnQuit() override { Prefs::SetInt("Quit", 1); }
        void OnSceneChange(const SceneChange&) override { Prefs::SetInt("Travel", 1); }
    };
    const std::map<std::string, std::function<void()>> ways = {{"Pause", [&] { Game().SetPaused(true); }},
                                                               {"Quit", [&] { Game().Quit(); }},
                                                               {"Travel", [&] { Game().Start("Next"); }}};
    for (const auto& [key, leave] : ways) {
        Restart({{0, "Next", "", [] {}}});
        Make<Leaver>();
        leave();
        Restart();
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
    }
}

TEST_F(PrefsTest, ADamagedStoreGoesBackToTheLastQuit) {
    Prefs::SetString("PlayerName", "Ada");
    Game().Quit();
    files::Replace(dataDir.Path() + "/Preferences.json", "");
    Restart();
    EXPECT_EQ(Prefs::GetString("PlayerName"), "Ada");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Preferences.json.unreadable-1")));
}

}  // namespace
