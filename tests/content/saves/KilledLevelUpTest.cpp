// The game ended by the system after a level is reached, before its panel opens or over it, starts again with the panel
// open, and a panel claimed before the end or after the start pays exactly once.
#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>

#include "content/saves/KilledChild.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/save/SharedSave.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;
namespace chores = playtest::chores;

struct Balances {
    int cash = 0;
    int gems = 0;
    int carrots = 0;

    static Balances Now() {
        const hotel::GameManager& game = chores::Game();
        return {game.Cash(), game.Gems(), game.AbilityCoins()};
    }
    bool operator==(const Balances&) const = default;
};

void PrintTo(const Balances& balances, std::ostream* out) {
    *out << fmt::format("{} cash, {} gems, {} carrots", balances.cash, balances.gems, balances.carrots);
}

/// The first zone built, with the first room's upgrade on sale, the cash to pay for it, and the experience one short
/// of the next level. Returns the level that the upgrade's design reaches.
int PrepareSave(Bot& bot) {
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    auto& save = *foundation::SharedSave::Current();
    foundation::HotelJson& record = save.userJson.hotelList.at(0);
    for (auto& room : record.zones.at(0).rooms) {
        room = {.id = room.id, .level = 1, .isOpened = 1, .isUpgraded = room.id == 0 ? 1 : 0};
    }
    record.cashAmount = 1000;
    record.expAmount = hotel::ExpSO::Load().Row(record.level).expNeedToUp - 1;
    save.SaveGameUserHotel();
    engine::SaveFiles::Get().Commit();
    const int level = record.level + 1;
    bot.Kill();
    return level;
}

enum class End : std::uint8_t { BeforeThePanel, OverThePanel, AfterAPlainClaim, AfterADoubledClaim };

struct Case {
    const char* name;
    End end;
    int times;  ///< How many times over the rewards are due.
};

/// Reaches the level by pointer, through the first room's upgrade and its first design, and plays on to `end`.
/// Returns the cash in hand when it is done, with the level's rewards taken out of it.
int Play(Bot& bot, End end, int level) {
    bot.LaunchInto("Game");
    playtest::WaitUntilHidden(bot, "Opening");
    chores::Buy(bot, *chores::Room(0).upgradeRoom);
    playtest::WaitUntilShown(bot, "DesignPicker");
    playtest::TapButton(bot, "Classic/Get");
    if (chores::Game().levelExp != level) return -1;
    if (end == End::BeforeThePanel) return playtest::IsShown("LevelUp") ? -1 : chores::Game().Cash();

    playtest::WaitUntilShown(bot, "LevelUp");
    const int cash = chores::Game().Cash();
    if (end == End::OverThePanel) return cash;
    if (end == End::AfterAPlainClaim) {
        playtest::TapButton(bot, "LevelUp/Claim");
    } else {
        playtest::TapButton(bot, "LevelUp/Double");
        playtest::WatchAd(bot);
    }
    playtest::WaitUntilHidden(bot, "LevelUp");
    const int times = end == End::AfterADoubledClaim ? 2 : 1;
    const int paid = chores::Game().Cash() - cash;
    return paid == times * hotel::ExpSO::Load().Row(level).cashRW ? cash : -1;
}

TEST(KilledLevelUp, TheLevelsRewardsArePaidOnceWheneverTheGameEnds) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    const Case cases[] = {
        {"killed in the wait before the panel", End::BeforeThePanel, 1},
        {"killed over the panel", End::OverThePanel, 1},
        {"killed after the plain claim", End::AfterAPlainClaim, 1},
        {"killed after the doubled claim", End::AfterADoubledClaim, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Bot bot({.seed = seed});
        const int level = PrepareSave(bot);
        const hotel::ExpProfile& row = hotel::ExpSO::Load().Row(level);
        ASSERT_TRUE(row.carpetSprite) << "level " << level << " has no panel";
        ASSERT_GT(row.cashRW, 0);
        ASSERT_GT(row.gemRW, 0);

        bot.LaunchInto("Game");
        const Balances start = Balances::Now();
        bot.Kill();
        const std::optional<int> report = saves::KillAfterReport([&] {
            Bot child({.seed = seed, .dataDir = bot.DataDir()});
            return Play(child, test.end, level);
        });
        ASSERT_TRUE(report.has_value()) << "the child ended before it was done";
        const int cash = report.value_or(-1);
        ASSERT_NE(cash, -1) << "the child did not reach what it was to be killed at";

        const bool isClaimed = test.end == End::AfterAPlainClaim || test.end == End::AfterADoubledClaim;
        const Balances unpaid{cash, start.gems, start.carrots};
        const Balances paid{cash + test.times * row.cashRW, start.gems + test.times * row.gemRW,
                            start.carrots + test.times * row.coinUpgradeAbilityRW};
        // The panel left open comes again, and once claimed neither it nor its rewards come a second time.
        for (int launch = 0; launch < 2; ++launch) {
            bot.LaunchInto("Game");
            playtest::WaitUntilHidden(bot, "Opening");
            bot.Wait(2);
            EXPECT_EQ(chores::Game().levelExp, level) << launch;
            if (!isClaimed && launch == 0) {
                ASSERT_TRUE(playtest::IsShown("LevelUp"));
                EXPECT_EQ(playtest::ReadText(bot, "LevelUp/Level"), std::to_string(level));
                EXPECT_EQ(Balances::Now(), unpaid);
                playtest::TapButton(bot, "LevelUp/Claim");
                playtest::WaitUntilHidden(bot, "LevelUp");
            }
            EXPECT_EQ(Balances::Now(), paid) << launch;
            EXPECT_FALSE(playtest::IsShown("LevelUp")) << launch;
            bot.Kill();
        }
    }
}

TEST(KilledLevelUp, AnUnclaimedLevelComesOnceAndOneNeverReachedNotAtAll) {
    Bot bot;
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    auto& save = *foundation::SharedSave::Current();
    foundation::HotelJson& record = save.userJson.hotelList.at(0);
    const int level = record.level;
    ASSERT_GT(level, 1);
    record.unclaimedLevels = {level, hotel::ExpSO::Load().TopLevel() + 1, level, 0};
    save.SaveGameUserHotel();
    engine::SaveFiles::Get().Commit();
    bot.Kill();

    bot.LaunchInto("Game");
    const Balances start = Balances::Now();
    playtest::WaitUntilShown(bot, "LevelUp");
    playtest::TapButton(bot, "LevelUp/Claim");
    bot.Wait(2);
    EXPECT_FALSE(playtest::IsShown("LevelUp"));
    EXPECT_EQ(Balances::Now().gems, start.gems + hotel::ExpSO::Load().Row(level).gemRW);
    EXPECT_TRUE(foundation::SharedSave::Current()->userJson.hotelList.at(0).unclaimedLevels.empty());
}

}  // namespace
