// The game itself on damaged saves: a file that another version, a bad disk or a curious player has changed. Each
// round damages one file of a player who owns much in every mode, then plays a scene on it for a while.
#include <filesystem>
#include <map>

#include "engine/storage/SaveFiles.h"
#include "playtest/Fidget.h"
#include "playtest/HotelSaves.h"
#include "playtest/PoolSaves.h"
#include "playtest/RestaurantSaves.h"
#include "support/Mangle.h"

namespace {

using playtest::Bot;
namespace files = engine::files;

/// Every file in the data folder, by name.
std::map<std::string, std::string> Folder(const std::string& path) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) found[entry.path().filename()] = files::Read(entry.path());
    }
    return found;
}

void Restore(const std::string& path, const std::map<std::string, std::string>& saved) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (const auto& [name, bytes] : saved) files::Replace(path + "/" + name, bytes);
}

TEST(MangledSaves, NoSceneFaultsOnADamagedFile) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed + 1});
    playtest::PrepareBuiltRestaurant(bot);
    playtest::PrepareBuiltPool(bot);
    playtest::PrepareBuiltHotel(bot, 3);
    const std::map<std::string, std::string> pristine = Folder(bot.DataDir());

    // The records as the game would read them if they were not encrypted, which it also accepts; other files as they
    // are.
    std::vector<std::pair<std::string, std::string>> records;
    bot.Launch();
    for (const auto& [name, bytes] : pristine) {
        if (name.find(".good") != std::string::npos) continue;
        try {
            records.emplace_back(name, engine::SaveFiles::Get().Describe(bytes));
        } catch (const engine::DataError&) {
            records.emplace_back(name, bytes);  // The client's database and the analytics log, damaged as they are.
        }
    }
    bot.Kill();

    Mangler mangle;
    engine::RandomStream random(seed);
    const char* const scenes[] = {"Game", "Restaurant", "Pool", "Island", "Gameplay"};
    for (int round = 0; round < 25; ++round) {
        const auto& [name, plain] = records[mangle.Next() % records.size()];
        const std::string damaged = mangle(plain);
        const char* scene = scenes[round % std::size(scenes)];
        SCOPED_TRACE(fmt::format("round {}: {} in {}:\n{}", round, scene, name, damaged));
        Restore(bot.DataDir(), pristine);
        files::Replace(bot.DataDir() + "/" + name, damaged);
        // A file that can't be read at all, with its copy, starts its record afresh, and says so.
        for (int i = 0; i < 3; ++i) bot.AllowError("Không thể đọc dữ liệu");
        ASSERT_NO_THROW({
            bot.LaunchInto(scene);
            for (const double end = bot.Seconds() + 20; bot.Seconds() < end;) playtest::Fidget(bot, random);
            bot.Quit();
            bot.LaunchInto(scene);
            bot.Quit();
        });
    }
}

}  // namespace
