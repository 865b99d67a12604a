// Damaged input of every kind that the program reads from the disk: it is refused or read, and never crashes, hangs
// or takes a broken file for a sound one. The damage is seeded, so that a failure can be played again.
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/Mangle.h"

namespace {

using namespace engine;
using Source = ReadReport::Source;
using json::Strictness;
using testing::AnyOf;

enum class Kind : std::uint8_t { Plain = 1, Fancy = 4 };
ENGINE_ENUM_NAMES(Kind, Plain, Fancy)

struct Room {
    int id = 0;
    float price = 1.5f;
    Kind kind = Kind::Plain;
    std::vector<int> guests;
    ENGINE_FIELDS(id, price, kind, guests)
};

struct Hotel {
    std::string name = "Ann's";
    bool isOpen = true;
    std::vector<Room> rooms;
    std::optional<Vec3> door;
    ENGINE_FIELDS(name, isOpen, rooms, door)
};

Hotel SoundHotel() {
    Hotel hotel{.name = "Caf\u00e9 \"Bell\"", .door = Vec3(1, 2.5f, -3)};
    for (int id = 0; id < 6; ++id) hotel.rooms.push_back({id, id * 10.25f, Kind(id % 2 ? 4 : 1), {id, id + 1}});
    return hotel;
}

/// Counts how often damaged input was read and how often refused, which it may be only with a DataError. A search in
/// which every round ends the same way has missed one of the two paths.
class Outcomes {
public:
    /// True when `attempt` ran through.
    bool operator()(const std::function<void()>& attempt) {
        try {
            attempt();
            ++read;
            return true;
        } catch (const DataError&) {
            ++refused;
            return false;
        }
    }

    void ExpectBoth(std::string_view what) const {
        EXPECT_GT(read, 0) << what << " never read the damaged input";
        EXPECT_GT(refused, 0) << what << " never refused the damaged input";
    }

private:
    int read = 0;
    int refused = 0;
};

TEST(MangledJson, IsReadOrRefusedAndARefusedStrictReadChangesNothing) {
    const std::string sound = json::Write(SoundHotel());
    Mangler mangle;
    Outcomes strictReads, lenientReads, edits;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = mangle(sound);
        Hotel strict = SoundHotel();
        strict.name = "before";
        const std::string before = json::Write(strict);
        if (!strictReads([&] { json::Read(text, strict, Strictness::Strict); })) {
            ASSERT_EQ(json::Write(strict), before) << text;
        }
        Hotel lenient;
        lenientReads([&] {
            json::Read(text, lenient, Strictness::Lenient);
            json::Read(json::Write(lenient), lenient, Strictness::Strict);  // What was read can be written again.
        });
        edits([&] {
            json::Indent(text);
            json::Overlay(sound, text);
        });
    }
    strictReads.ExpectBoth("A strict read");
    lenientReads.ExpectBoth("A lenient read");
    edits.ExpectBoth("Indenting and overlaying");
}

TEST(MangledSettings, AreReadOrRefusedWithADataError) {
    const TempDir assets, data;
    files::Replace(assets.Path() + "/settings.json", R"({"secret": "a", "hotel": {"name": "x", "isOpen": true,
        "rooms": [{"id": 1, "price": 2.0, "kind": "Fancy", "guests": [1]}]}})");
    // Complete, so that the undamaged overlay reads: a strict read refuses a room without its price.
    const std::string sound =
        R"({"secret": "b", "hotel": {"rooms": [{"id": 2, "price": 3.5, "kind": "Plain", "guests": [3, 4]}]}})";
    Mangler mangle(2);
    Outcomes reads;
    for (int round = 0; round < 1000; ++round) {
        const std::string text = mangle(sound);
        files::Replace(data.Path() + "/settings.json", text);
        reads([&] {
            const Settings settings(assets.Path(), data.Path());
            Settings::Read<std::string>("secret");
            Settings::Read<Hotel>("hotel");
        });
    }
    reads.ExpectBoth("Reading the settings");
}

class MangledSaveTest : public EngineTest {
protected:
    const std::string path = dataDir.Path() + "/Hotel";

    void RemoveSetAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
            if (entry.path().string().find(".unreadable-") != std::string::npos) std::filesystem::remove(entry);
        }
    }
};

TEST_F(MangledSaveTest, ASaveIsReadOrElseItsLastGoodCopyTakesItsPlace) {
    const Hotel good = SoundHotel();
    SaveFiles::Get().Write("Hotel", "Key", good);
    Game().Quit();  // Now its last good copy.
    const std::string sealed = files::Read(path);
    const std::string plain = json::Write(good, "Key");
    // Each sound read becomes the last good copy.
    std::string lastRead = json::Write(good);
    Mangler mangle(3);
    for (int round = 0; round < 600; ++round) {
        const std::string bytes = mangle(round % 2 ? sealed : plain);
        files::Replace(path, bytes);
        Hotel read;
        read.name = "unread";
        const ReadReport report = SaveFiles::Get().Read("Hotel", "Key", read);
        ASSERT_THAT(report.source, AnyOf(Source::Encrypted, Source::Plain, Source::LastGoodCopy)) << bytes;
        if (report.source == Source::LastGoodCopy) {
            ASSERT_EQ(json::Write(read), lastRead) << bytes;
        }
        lastRead = json::Write(read);
        // Whatever was read is now in a sound file.
        Hotel again;
        ASSERT_EQ(SaveFiles::Get().Read("Hotel", "Key", again).source, Source::Encrypted) << bytes;
        ASSERT_EQ(json::Write(again), json::Write(read));
        RemoveSetAside();
    }
}

TEST_F(MangledSaveTest, DamagedPreferencesGoBackToTheLastGoodCopy) {
    Prefs::SetString("PlayerName", "Ada");
    Prefs::SetInt("Music", 3);
    Game().Quit();
    const std::string sound = SaveFiles::Get().Describe(files::Read(dataDir.Path() + "/Preferences.json"));
    std::string lastRead = "Ada";
    Mangler mangle(4);
    for (int round = 0; round < 150; ++round) {
        const std::string bytes = mangle(sound);
        files::Replace(dataDir.Path() + "/Preferences.json", bytes);
        warnings.clear();
        Restart();
        const std::string name = Prefs::GetString("PlayerName", "none");
        Prefs::GetInt("Music", 0);
        if (!warnings.empty()) {
            ASSERT_EQ(name, lastRead) << bytes;
        }
        lastRead = name;
        RemoveSetAside();
    }
}

}  // namespace
