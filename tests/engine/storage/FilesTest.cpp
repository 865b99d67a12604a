// The save files against what else may befall the data folder: planted names, files far too large, too little memory
// to read one, and the folder itself deleted.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Source = ReadReport::Source;
namespace fs = std::filesystem;

struct Clock {
    // Stays -1 in a record that no read has filled, which tells it from the days written here.
    int day = -1;
    std::vector<int> marks;
    ENGINE_FIELDS(day, marks)
};

class FilesTest : public EngineTest {
protected:
    /// Writes and commits at once, as the end of a step does; false when the disk failed.
    static bool Write(int day) {
        return Commit([&] { SaveFiles::Get().Write("DateTime.json", "Key", Clock{day, {day}}); });
    }

    template <class Action>
    static bool Commit(Action write) {
        write();
        SaveFiles::Get().Commit();
        // A disk that fails leaves the change waiting instead of ending the commit with an
        // exception, so the result has to be asked for.
        return !SaveFiles::Get().HasUnsaved();
    }

    static std::pair<Source, int> Read() {
        Clock clock;
        const Source source = SaveFiles::Get().Read("DateTime.json", "Key", clock).source;
        return {source, clock.day};
    }

    /// The bytes that a process read from files and pipes so far.
    static std::uint64_t BytesRead() {
        // The rchar count covers bytes handed over by read calls even when they come from the
        // cache, so it shows a large read whether or not the disk was touched.
        std::ifstream io("/proc/self/io");
        std::string name;
        std::uint64_t count = 0;
        while (io >> name >> count && name != "rchar:") continue;
        return count;
    }

    const std::string path = dataDir.Path() + "/DateTime.json";
    const TempDir outside;
    // Stands outside the data folder, so that a change to it shows that a planted link was
    // followed.
    const std::string target = outside.Path() + "/notes";
};

TEST_F(FilesTest, ANamePlantedWhereATemporaryFileGoesIsNeverWrittenThrough) {
    const std::map<std::string, std::function<void(const std::string&)>> plants = {
        {"a link to a file", [&](const std::string& name) { fs::create_symlink(target, name); }},
        {"a second name of a file", [&](const std::string& name) { fs::create_hard_link(target, name); }},
        {"a link to nothing", [&](const std::string& name) { fs::create_symlink(target + "-new", name); }},
    };
    // Each plant gets a day of its own, so a record left by the round before can't pass for this
    // one's.
    for (int day = 1; const auto& [plant, make] : plants) {
        std::ofstream(target) << "mine";
        // Making a link throws when the name is taken, so no round may leave either temporary file
        // behind.
        for (const std::string& name : {path + ".tmp", path + ".good.tmp"}) make(name);
        EXPECT_TRUE(Write(day));
        Game().Quit();  // Refreshes the good copy, through its own temporary file.

        EXPECT_EQ(files::Read(target), "mine") << plant;
        EXPECT_FALSE(fs::exists(target + "-new")) << plant;
        EXPECT_EQ(Read(), std::pair(Source::Encrypted, day)) << plant;
        // Empties the save so that the next read has to take the good copy, which must already
        // hold this round's day.
        files::Replace(path, "");
        EXPECT_EQ(Read(), std::pair(Source::LastGoodCopy, day)) << plant;
        // Looks at the name itself: following a link whose target is missing would report that
        // nothing is there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp"))) << plant;
        ++day;
    }
}

TEST_F(FilesTest, ALinkPlantedWhereAFileIsAddedToIsNeverFollowed) {
    std::ofstream(target) << "mine";
    const std::string events = dataDir.Path() + "/Analytics.log";
    fs::create_symlink(target, events);
    files::Append(events, "a\n");
    files::Append(events, "b\n");
    EXPECT_EQ(files::Read(target), "mine");
    // The first append has to put a file of its own in place of the link, and the second has to
    // add to that file.
    EXPECT_EQ(files::Read(events), "a\nb\n");
}

TEST_F(FilesTest, ASaveFarLargerThanAnyRealOneIsSetAsideUnread) {
    Write(1);
    Game().Quit();
    // Sparse, so that the disk holds none of it.
    for (const off_t size : {off_t{64} << 20, off_t{8} << 30}) {
        files::Replace(path, "");
        ASSERT_EQ(truncate(path.c_str(), size), 0);
        const std::uint64_t before = BytesRead();
        EXPECT_EQ(Read(), std::pair(Source::LastGoodCopy, 1)) << size;
        // The sizes are 64 MiB and 8 GiB, so less than 1 MiB read means that the content was not
        // needed to refuse the file.
        EXPECT_LT(BytesRead() - before, 1u << 20) << size;
        EXPECT_EQ(fs::file_size(path + ".unreadable-1"), size);
        // Frees the name, since the next round expects the same number again.
        fs::remove(path + ".unreadable-1");
    }
}

TEST_F(FilesTest, AFileWithoutAnEndIsRefusedAtTheBound) {
    try {
        // The device reports no size to judge by, so the bound must hold while reading.
        files::Read("/dev/zero", 1 << 20);
        ADD_FAILURE() << "read without end";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
}

TEST_F(FilesTest, ADataFolderDeletedAndMadeAgainByAnotherGetsBackEveryFile) {
    ASSERT_TRUE(Write(1));
    ASSERT_TRUE(Commit([] { SaveFiles::Get().Write("Other", "Key", Clock{5}); }));
    fs::remove_all(dataDir.Path());
    fs::create_directory(dataDir.Path());

    // Only DateTime.json is written after the folder is gone, yet "Other" must come back with its
    // day 5.
    EXPECT_TRUE(Write(2));
    Restart();
    EXPECT_EQ(Read(), std::pair(Source::Encrypted, 2));
    Clock other;
    EXPECT_EQ(SaveFiles::Get().Read("Other", "Key", other).source, Source::Encrypted);
    EXPECT_EQ(other.day, 5);
}

/// A record whose reading runs out of memory from its second day on, as a long enough list would.
struct Greedy {
    int day = -1;
    ENGINE_FIELDS(day)
    void Check(FieldVisitor&) const {
        if (day > 1) throw std::bad_alloc();
    }
};

TEST_F(FilesTest, ARecordThatMemoryCannotHoldIsDamaged) {
    ASSERT_TRUE(Commit([] { SaveFiles::Get().Write("Greedy", "Key", Greedy{1}); }));
    // Makes the record of day 1 the good copy before day 2 replaces it.
    Game().Quit();
    ASSERT_TRUE(Commit([] { SaveFiles::Get().Write("Greedy", "Key", Greedy{2}); }));
    Greedy read;
    const ReadReport report = SaveFiles::Get().Read("Greedy", "Key", read);
    EXPECT_EQ(report.source, Source::LastGoodCopy);
    EXPECT_EQ(report.readError, "out of memory");
    EXPECT_EQ(report.keptAs, dataDir.Path() + "/Greedy.unreadable-1");
    EXPECT_EQ(read.day, 1);
}

}  // namespace
