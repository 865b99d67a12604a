// Commits of the save files, stopped at every operation on the disk in turn: by a failing disk, by an exception that
// stands in for a kill, and by a real end of the process. A new start must find each change whole or not at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "engine/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/storage/Journal.h"
#include "engine/storage/SaveFiles.h"

namespace {

using namespace engine;
using testing::IsEmpty;

constexpr std::string_view kSecret = "test";
constexpr std::string_view kKey = "Key";
const char* const kNames[] = {"A.json", "B.json", "C.json"};

struct Purse {
    int cash = -1;
    ENGINE_FIELDS(cash)
};

/// The cash in each file as a start finds it; -1 for a file that isn't there.
using State = std::map<std::string, int>;

/// Thrown from the probe where the process would be killed: nothing after it runs, not even the clean-up.
struct Killed {};

class CommitTest : public testing::Test {
public:
    CommitTest()
        : redirect([this](log::Level level, std::string_view message) {
              if (level == log::Level::Error) errors.emplace_back(message);
          }) {}

    SaveFiles& Saves() { return *saves; }
    void Start() {
        saves.reset();
        saves = std::make_unique<SaveFiles>(dir.Path(), kSecret);
    }
    /// Drops the files' state in memory, committed or not, as a kill would.
    void Drop() { saves.reset(); }

    void Write(std::string_view name, int cash) { Saves().Write(name, kKey, Purse{cash}); }
    /// Writes the file alone in a commit of its own.
    void Commit(std::string_view name, int cash) {
        Write(name, cash);
        Saves().Commit();
    }
    std::pair<ReadReport::Source, int> Read(std::string_view name) {
        Purse purse;
        const ReadReport report = Saves().Read(name, kKey, purse);
        return {report.source, purse.cash};
    }
    void FillTheDisk() {
        Saves().writeProbe = [](files::WriteStep, const std::string&) {
            throw std::system_error(ENOSPC, std::generic_category());
        };
    }

    /// Starts afresh and reads every file.
    State Restart() {
        Start();
        State state;
        for (const char* name : kNames) {
            Purse purse;
            const ReadReport report = Saves().Read(name, kKey, purse);
            EXPECT_THAT(report.source, testing::AnyOf(ReadReport::Source::Absent, ReadReport::Source::Encrypted))
                << name;
            state[name] = purse.cash;
        }
        return state;
    }

    /// What a commit leaves behind it that a start should have cleared away.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const std::string& name : files::List(dir.Path())) {
            if (name.ends_with(".tmp") || name.ends_with(".journal")) found.push_back(name);
        }
        return found;
    }

    /// Makes the probe do `stop` at its call number `at`, and counts its calls.
    void StopAt(int at, std::function<void()> stop) {
        calls = 0;
        Saves().writeProbe = [this, at, stop = std::move(stop)](files::WriteStep, const std::string&) {
            if (calls++ == at) stop();
        };
    }

    TempDir dir;
    std::vector<std::string> errors;
    log::Redirect redirect;
    std::unique_ptr<SaveFiles> saves;
    int calls = 0;
};

/// A change to save: `prepare` brings the folder to where it starts, `change` stages what one step changes.
struct Case {
    const char* name;
    std::function<void(CommitTest&)> prepare;
    std::function<void(CommitTest&)> change;
};

void PrintTo(const Case& change, std::ostream* out) { *out << change.name; }

class CommitWalk : public CommitTest, public testing::WithParamInterface<Case> {
protected:
    /// Empties the folder and starts on it with the preparation done, in memory as on the disk.
    void Prepare() {
        Drop();
        for (const std::string& name : files::List(dir.Path())) files::Remove(dir.Path() + '/' + name);
        Start();
        GetParam().prepare(*this);
    }

    /// What a start finds before the change and after it.
    std::pair<State, State> Outcomes() {
        Prepare();
        const State before = Restart();
        PrepareAndStage();
        Saves().Commit();
        EXPECT_THAT(errors, IsEmpty());
        return {before, Restart()};
    }

    void PrepareAndStage() {
        Prepare();
        GetParam().change(*this);
    }

    /// The probe's calls in the whole commit.
    int CountProbes() {
        PrepareAndStage();
        StopAt(-1, [] {});
        Saves().Commit();
        return calls;
    }
};

const Case kCases[] = {
    {"OneFile",
     [](CommitTest& t) {
         t.Write("A.json", 1);
         t.Saves().Commit();
     },
     [](CommitTest& t) { t.Write("A.json", 2); }},
    {"SeveralFiles",
     [](CommitTest& t) {
         t.Write("A.json", 1);
         t.Write("B.json", 1);
         t.Saves().Commit();
     },
     [](CommitTest& t) {
         t.Write("A.json", 2);
         t.Write("B.json", 2);
         t.Write("C.json", 2);
     }},
    {"AfterAFailedCommit",
     [](CommitTest& t) {
         t.Write("A.json", 1);
         t.Write("B.json", 1);
         t.Saves().Commit();
         // The disk refuses the first file, so nothing of this change is on it yet.
         t.StopAt(0, [] { throw std::system_error(ENOSPC, std::generic_category()); });
         t.Write("A.json", 2);
         t.Saves().Commit();
         t.Saves().writeProbe = nullptr;
         t.errors.clear();
     },
     [](CommitTest& t) { t.Write("B.json", 2); }},
    {"AfterACommitThatFailedHalfWay",
     [](CommitTest& t) {
         t.Write("A.json", 1);
         t.Write("B.json", 1);
         t.Saves().Commit();
         // The journal is in place and the first file replaced when the disk fails.
         t.Saves().writeProbe = [](files::WriteStep step, const std::string& path) {
             if (step == files::WriteStep::Create && path.ends_with("B.json.tmp")) {
                 throw std::system_error(EIO, std::generic_category());
             }
         };
         t.Write("A.json", 2);
         t.Write("B.json", 2);
         t.Saves().Commit();
         t.Saves().writeProbe = nullptr;
         t.errors.clear();
     },
     [](CommitTest& t) { t.Write("C.json", 3); }},
};

TEST_P(CommitWalk, AKillAtAnyStepLeavesTheWholeChangeOrNone) {
    const auto [before, after] = Outcomes();
    ASSERT_NE(before, after);
    const int count = CountProbes();
    ASSERT_GT(count, 0);
    std::set<State> seen;
    for (int at = 0; at <= count; ++at) {
        SCOPED_TRACE(at);
        PrepareAndStage();
        StopAt(at, [] { throw Killed{}; });
        bool wasKilled = false;
        try {
            Saves().Commit();
        } catch (const Killed&) {
            wasKilled = true;
        }
        EXPECT_EQ(wasKilled, at < count);
        Drop();
        const State found = Restart();
        EXPECT_THAT(found, testing::AnyOf(before, after));
        EXPECT_THAT(Leftovers(), IsEmpty());
        EXPECT_THAT(errors, IsEmpty());
        seen.insert(found);
    }
    EXPECT_EQ(seen, (std::set{before, after})) << "the walk reaches both ends";
}

TEST_P(CommitWalk, AProcessEndedAtAnyStepLeavesTheWholeChangeOrNone) {
    const auto [before, after] = Outcomes();
    const int count = CountProbes();
    for (int at = 0; at <= count; ++at) {
        SCOPED_TRACE(at);
        PrepareAndStage();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StopAt(at, [] { _exit(3); });
            Saves().Commit();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), at < count ? 3 : 0);
        Drop();
        EXPECT_THAT(Restart(), testing::AnyOf(before, after));
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_P(CommitWalk, AFailureAtAnyStepKeepsTheChangeWaitingUntilTheDiskWorks) {
    const auto [before, after] = Outcomes();
    const int count = CountProbes();
    for (int at = 0; at < count; ++at) {
        SCOPED_TRACE(at);
        PrepareAndStage();
        const State staged = [&] {
            State state;
            for (const char* name : kNames) {
                Purse purse;
                Saves().Read(name, kKey, purse);
                state[name] = purse.cash;
            }
            return state;
        }();
        StopAt(at, [] { throw std::system_error(ENOSPC, std::generic_category()); });
        Saves().Commit();
        EXPECT_TRUE(Saves().HasUnsaved());
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::StartsWith("Error saving data: ")));
        for (const auto& [name, cash] : staged) {
            Purse purse;
            Saves().Read(name, kKey, purse);
            EXPECT_EQ(purse.cash, cash) << "what waits is what is read";
        }

        Saves().writeProbe = nullptr;
        Saves().WriteAgain();
        EXPECT_FALSE(Saves().HasUnsaved());
        Drop();
        EXPECT_EQ(Restart(), after);
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
    EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commits, CommitWalk, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(CommitTest, AJournalThatIsNotWholeIsDroppedAndOneThatIsIsFinished) {
    Start();
    Write("A.json", 1);
    Saves().Commit();
    Drop();
    const std::string path = dir.Path() + "/commit.journal";
    const std::string whole = journal::Encode({{"A.json", ""}, {"B.json", ""}});
    std::vector<std::string> broken = {"",
                                       whole.substr(0, 10),
                                       whole.substr(0, whole.size() - 1),
                                       whole + "x",
                                       journal::Encode({{"../A.json", ""}}),
                                       journal::Encode({{"", ""}})};
    for (const std::size_t at : {std::size_t{0}, std::size_t{20}, whole.size() - 1})
        broken.emplace_back(whole)[at] ^= 1;

    std::vector<std::string> warnings;
    const log::Redirect hear([&](log::Level level, std::string_view message) {
        if (level == log::Level::Warning) warnings.emplace_back(message);
    });
    for (const std::string& bytes : broken) {
        files::Replace(path, bytes);
        EXPECT_EQ(Restart(), (State{{"A.json", 1}, {"B.json", -1}, {"C.json", -1}})) << testing::PrintToString(bytes);
        EXPECT_FALSE(files::Exists(path));
        EXPECT_THAT(std::exchange(warnings, {}), testing::ElementsAre(testing::HasSubstr("cut short")));
    }
    EXPECT_FALSE(files::Exists(dir.Path() + "/../A.json"));

    // A whole journal names the new bytes of each file, sealed as they are on the disk.
    Start();
    Write("A.json", 5);
    Write("B.json", 6);
    const files::WriteProbe stop = [](files::WriteStep step, const std::string&) {
        if (step == files::WriteStep::Link) throw Killed{};
    };
    Saves().writeProbe = stop;
    EXPECT_THROW(Saves().Commit(), Killed);
    Drop();
    EXPECT_EQ(Restart(), (State{{"A.json", 5}, {"B.json", 6}, {"C.json", -1}}));
    EXPECT_THAT(errors, IsEmpty());
}

// The hotel's gems wait behind a full disk when the player travels to the pool, which reads the record as it starts
// and later adds a gem of its own to what it read.
TEST_F(CommitTest, AReaderSeesWhatWaitsSoThatALaterWriteBuildsOnIt) {
    Start();
    Commit("A.json", 0);
    FillTheDisk();
    Commit("A.json", 2);
    ASSERT_TRUE(Saves().HasUnsaved());
    errors.clear();

    const auto [source, read] = Read("A.json");
    EXPECT_EQ(read, 2);
    Saves().writeProbe = nullptr;
    Saves().WriteAgain();
    EXPECT_FALSE(Saves().HasUnsaved());
    Commit("A.json", read + 1);
    Drop();
    EXPECT_EQ(Restart().at("A.json"), 3);
    EXPECT_THAT(errors, IsEmpty());
}

// A run that earns cash and then gems in two commits, killed, and its record damaged before the next start.
TEST_F(CommitTest, ADamagedFileGivesWayToItsCopyFromBeforeItsLastCommitAndSaysSo) {
    Start();
    Commit("A.json", 100);
    Drop();
    Start();
    ASSERT_EQ(Read("A.json").second, 100);
    Commit("A.json", 300);
    Commit("A.json", 305);
    Drop();
    files::Replace(dir.Path() + "/A.json", "damaged");

    Start();
    EXPECT_EQ(Read("A.json"), std::pair(ReadReport::Source::LastGoodCopy, 300));
    EXPECT_THAT(Saves().TakeRestoredFiles(), testing::ElementsAre("A.json"));
    EXPECT_THAT(Saves().TakeRestoredFiles(), IsEmpty());
    EXPECT_THAT(Saves().TakeLostFiles(), IsEmpty());
    // The copy is the file again, and a damaged file never becomes a copy.
    Drop();
    EXPECT_EQ(Restart().at("A.json"), 300);
    files::Replace(dir.Path() + "/A.json", "damaged");
    Commit("A.json", 400);
    Drop();
    files::Replace(dir.Path() + "/A.json", "damaged");
    Start();
    EXPECT_EQ(Read("A.json"), std::pair(ReadReport::Source::LastGoodCopy, 300));
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
