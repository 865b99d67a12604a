/*
 * Moves the clock and reads the piggy bank's cash from it. The bank stores the moment at which it
 * will be full and works out the cash from the time left. New PiggyBank objects can do the reading
 * because the state is in the preferences and not in the object.
 */
#include "meta/piggy/PiggyBank.h"

#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"
#include "support/EngineTest.h"

namespace {

using engine::Clock;
using meta::PiggyBank;
using PiggyBankTest = EngineTest;

void Pass(int seconds) { Clock::Get().Set(Clock::Now().AddSeconds(seconds)); }

TEST_F(PiggyBankTest, FillsByTheClockBetweenNothingAndItsCapacity) {
    // One coin takes 5 s and the capacity is 200: 12 s give 2 and 999 s give 199. A clock set back
    // gives 0, not less.
    for (const auto& [seconds, cash] : {std::pair(12, 2), {999, 199}, {1000, 200}, {90000, 200}, {-600, 0}}) {
        PiggyBank().Empty();
        Pass(seconds);
        EXPECT_EQ(PiggyBank().GetCurrentCash(), cash) << seconds;
    }
}

TEST_F(PiggyBankTest, AnUpgradeKeepsTheCashAndTheLastLevelHasNone) {
    PiggyBank bank;
    bank.Empty();
    Pass(200);
    bank.Upgrade();
    EXPECT_EQ(PiggyBank().GetCurrentCash(), 40);

    Pass(90000);
    const int full = bank.GetCurrentCash();
    bank.Upgrade();
    Pass(10);
    // The third level starts with the full amount of the second, and 10 s add 2.
    EXPECT_EQ(PiggyBank().GetCurrentCash(), full + 2);

    for (int i = 0; i < 20; ++i) bank.Upgrade();
    EXPECT_EQ(PiggyBank().Current().amountCash, meta::PiggyBankSO::Load().levels.back().amountCash);
}

TEST_F(PiggyBankTest, ReadsTheFullTimeInAnyZoneAndIgnoresAnUnreadableOne) {
    // It is 09:05 at Greenwich, so each of these is 100 s away.
    for (const char* text : {"2026-03-07T09:06:40.0000000+00:00", "2026-03-07T14:36:40.1234567+05:30",
                             "2026-03-07T01:06:40.0000000-08:00"}) {
        engine::Prefs::SetString("LastSavedTime", text);
        // With 100 s to go, 100 / 5 = 20 coins are missing, so 200 - 20 = 180.
        EXPECT_EQ(PiggyBank().GetCurrentCash(), 180) << text;
    }
    for (const char* text : {"soon", "2026-03-07T09:06:40", "2026-02-30T09:06:40.0000000+00:00"}) {
        engine::Prefs::SetString("LastSavedTime", text);
        EXPECT_FALSE(PiggyBank().HasSavedDateTime()) << text;
    }
}

}  // namespace
