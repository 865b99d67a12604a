// The game itself on damaged saves: files that another version, a bad disk or a curious player has changed. Each
// round damages one file of a player who owns much in every mode, then plays a scene on it for a while.
#include <filesystem>
#include <map>
#include <regex>

#include "engine/storage/SaveFiles.h"
#include "playtest/Fidget.h"
#include "playtest/HotelSaves.h"
#include "playtest/PoolSaves.h"
#include "playtest/RestaurantSaves.h"
#include "support/Mangle.h"

namespace {

using playtest::Bot;
namespace files = engine::files;

constexpr const char* kScenes[] = {"Game", "Restaurant", "Pool", "Island", "Gameplay"};

class MangledSaves : public testing::Test {
protected:
    MangledSaves() {
        playtest::PrepareBuiltRestaurant(bot);
        playtest::PrepareBuiltPool(bot);
        playtest::PrepareBuiltHotel(bot, 3);
        for (const auto& entry : std::filesystem::directory_iterator(bot.DataDir())) {
            pristine[entry.path().filename()] = files::Read(entry.path());
        }
        // The records as the game would read them if they were not encrypted, which it also accepts; the client's
        // database and the analytics log as they are.
        bot.Launch();
        for (const auto& [name, bytes] : pristine) {
            if (name.ends_with(".good")) continue;
            try {
                records.emplace_back(name, engine::SaveFiles::Get().Describe(bytes));
            } catch (const engine::DataError&) {
                records.emplace_back(name, bytes);
            }
        }
        bot.Kill();
    }

    /// Starts `scene` on the prepared files with `name` in place of its own, plays it a while and starts it again.
    void PlayOn(const std::string& name, const std::string& damaged, const char* scene) {
        SCOPED_TRACE(fmt::format("{} in {}:\n{}", scene, name, damaged.substr(0, 2000)));
        std::filesystem::remove_all(bot.DataDir());
        std::filesystem::create_directories(bot.DataDir());
        for (const auto& [file, bytes] : pristine) files::Replace(bot.DataDir() + "/" + file, bytes);
        files::Replace(bot.DataDir() + "/" + name, damaged);
        // A file that can't be read at all, nor its copy, starts its record afresh, and says so.
        for (int i = 0; i < 3; ++i) bot.AllowError("Không thể đọc dữ liệu");
        ASSERT_NO_THROW({
            bot.LaunchInto(scene);
            for (const double end = bot.Seconds() + 20; bot.Seconds() < end;) playtest::Fidget(bot, random);
            bot.Quit();
            bot.LaunchInto(scene);
            bot.Quit();
        });
    }

    Bot bot{{.seed = static_cast<uint64_t>(testing::UnitTest::GetInstance()->random_seed()) + 1}};
    engine::RandomStream random{bot.Seed()};
    std::map<std::string, std::string> pristine;
    std::vector<std::pair<std::string, std::string>> records;
};

TEST_F(MangledSaves, NoSceneFaultsOnAFileDamagedHereAndThere) {
    Mangler mangle;
    for (int round = 0; round < 25; ++round) {
        const auto& [name, bytes] = records[mangle.Next() % records.size()];
        PlayOn(name, mangle(bytes), kScenes[round % std::size(kScenes)]);
        if (HasFatalFailure()) return;
    }
}

TEST_F(MangledSaves, NoSceneFaultsWhenEveryNumberOfAFileIsAtAnEdge) {
    const std::regex number(R"(-?\b[0-9]+(\.[0-9]+)?\b)");
    int round = 0;
    for (const char* edge : {"-1", "2147483647"}) {
        for (const auto& [name, bytes] : records) {
            if (!bytes.starts_with("{")) continue;
            PlayOn(name, std::regex_replace(bytes, number, edge), kScenes[round++ % std::size(kScenes)]);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
