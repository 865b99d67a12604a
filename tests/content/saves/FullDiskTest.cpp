// A disk that fills up in the middle of play: every save that fails is logged and leaves the old file in place, the
// game goes on and says that it could not save, and once there is room again it saves what it could not and starts as
// before.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "engine/storage/SaveFiles.h"
#include "foundation/save/SharedSave.h"
#include "foundation/ui/SaveNotices.h"
#include "playtest/Controls.h"
#include "playtest/Fidget.h"
#include "playtest/HotelSaves.h"
#include "playtest/PoolSaves.h"
#include "playtest/RestaurantSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;
using testing::Each;
using testing::StartsWith;

/// The save files and any write left half done, by name. The good copies may be brought up to date from the old files,
/// which the failures left sound; the client's database and the analytics log are written otherwise.
std::map<std::string, std::string> Saves(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".json") || name.ends_with(".tmp")) {
            found[name] = engine::files::Read(entry.path());
        }
    }
    return found;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

TEST(FullDisk, LogsEachFailedSaveKeepsTheOldFilesAndPlaysOn) {
    Bot bot;
    playtest::PrepareBuiltRestaurant(bot);
    playtest::PrepareBuiltPool(bot);
    playtest::PrepareBuiltHotel(bot, 3);
    engine::RandomStream random(1);

    for (const char* scene : {"Game", "Restaurant", "Pool", "Island", "Gameplay"}) {
        SCOPED_TRACE(scene);
        bot.LaunchInto(scene);
        bot.Wait(1);
        const auto before = Saves(bot.DataDir());
        std::vector<std::string> errors;
        int writes = 0;
        {
            const engine::log::Redirect hear([&](engine::log::Level level, std::string_view message) {
                if (level == engine::log::Level::Error) errors.emplace_back(message);
            });
            using enum engine::files::WriteStep;
            constexpr engine::files::WriteStep kFailing[] = {Create, Write, Close, Rename};
            engine::files::WriteStep failing = Create;
            engine::SaveFiles::Get().writeProbe = [&](engine::files::WriteStep step, const std::string& path) {
                // At each step in turn, since a full disk may show at any of them.
                if (step == Create && !path.ends_with(".journal.tmp")) failing = kFailing[writes++ % 4];
                if (step == failing) throw std::system_error(ENOSPC, std::generic_category());
            };
            for (const double end = bot.Seconds() + 30; bot.Seconds() < end;) playtest::Fidget(bot, random);
            bot.Minimise();
            bot.Quit();
        }
        EXPECT_THAT(errors, Each(StartsWith("Error saving data: ")));
        // The modes save at every change and at the pause; the map and the puzzle only when something is won.
        if (std::string_view(scene) != "Island" && std::string_view(scene) != "Gameplay") {
            EXPECT_GT(writes, 0);
        }
        EXPECT_EQ(errors.empty(), writes == 0);
        const auto after = Saves(bot.DataDir());
        EXPECT_THAT(Names(after), testing::ElementsAreArray(Names(before)));
        for (const auto& [name, bytes] : before) EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name;

        bot.LaunchInto(scene);
        bot.Wait(1);
        bot.Minimise();
        bot.Quit();
    }
}

void FillTheDisk() {
    engine::SaveFiles::Get().writeProbe = [](engine::files::WriteStep, const std::string&) {
        throw std::system_error(ENOSPC, std::generic_category());
    };
}

int SavedGems() { return foundation::SharedSave::Current()->GemAmount(); }

// The gems of the daily offer, taken while nothing can be written, are saved once there is room: a few seconds later
// without anything else happening, or at once when the player quits.
TEST(FullDisk, WhatWasEarnedMeanwhileIsSavedOnceThereIsRoom) {
    struct Chance {
        const char* name;
        std::function<void(Bot&)> end;
    };
    const Chance chances[] = {
        {"a few seconds later",
         [](Bot& bot) {
             bot.Wait(foundation::SaveNotices::kSecondsBetweenTries + 0.5f);
             bot.Expect(!playtest::IsShown("SaveNotices/Unsaved"), "the notice goes once the save is written");
             bot.Kill();
         }},
        {"at the quit", [](Bot& bot) { bot.Quit(); }},
    };
    for (const Chance& chance : chances) {
        SCOPED_TRACE(chance.name);
        Bot bot;
        playtest::PrepareBuiltHotel(bot, 3);
        // The next day, when there is an offer to take.
        bot.SkipTime(24 * 60 * 60);
        bot.LaunchInto("Game");
        playtest::WaitUntilHidden(bot, "Opening");
        bot.Wait(1);
        if (!playtest::IsShown("DailyOffer")) {
            playtest::TapButton(bot, "Shop");
            playtest::TapButton(bot, "Shop/Deal");
        }
        playtest::WaitUntilShown(bot, "DailyOffer/Take");
        bot.Wait(1);
        const int gems = SavedGems();
        int shown = 0;
        {
            const engine::log::Redirect hear([](engine::log::Level, std::string_view) {});
            FillTheDisk();
            playtest::TapButton(bot, "DailyOffer/Take");
            bot.Wait(1);
            shown = SavedGems();
            EXPECT_GT(shown, gems);
            bot.Expect(playtest::IsShown("SaveNotices/Unsaved"), "the notice that saving failed");
            bot.Wait(foundation::SaveNotices::kSecondsBetweenTries * 2);
            bot.Expect(playtest::IsShown("SaveNotices/Unsaved"), "the notice while the disk is still full");
            engine::SaveFiles::Get().writeProbe = {};
            chance.end(bot);
        }

        bot.LaunchInto("Game");
        bot.Wait(1);
        EXPECT_EQ(SavedGems(), shown);
        bot.Quit();
    }
}

}  // namespace
