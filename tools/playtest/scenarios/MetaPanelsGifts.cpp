/*
 * Plays the lucky wheel, the shops and offers, and the piggy bank, and compares the balances with
 * the tables or with fixed sums. The chapters share the save and its purse, so gems spent in one
 * step decide what a later one can afford. Waiting is tested both in the bot's own seconds and on
 * the calendar, which SkipTime and ComeBackAfter move on. Several steps tap twice in quick
 * succession, where the second tap must neither pay nor cost anything.
 */
#include <algorithm>

#include "engine/timing/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/SharedSave.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/state/GameManager.h"
#include "meta/offers/AdOffers.h"
#include "meta/offers/OfferTables.h"
#include "meta/wheel/Spin.h"
#include "meta/wheel/UILuckWheel.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/MetaPanels.h"

namespace playtest::panels {
namespace {

using hotel::GameManager;
using hotel::ItemCode;

/// Lets the wheel stop, and checks that it has paid what its pointer points at.
void AwaitPrize(Bot& bot) {
    const auto spin = bot.See<meta::Spin>();
    // The wheel must already be turning here. The price of a spin has then been taken, so the
    // prize is the one difference left to find.
    const std::array before{Purse().Cash(), Purse().Gems(), Purse().AbilityCoins()};
    TapButton(bot, "LuckyWheel/Close");
    bot.Expect(IsShown("LuckyWheel") && !CanTap("LuckyWheel/Gems"), "a turning wheel neither closes nor spins anew");
    WaitUntilShown(bot, "LuckyWheel/Reward");

    // The position of the nearest sign in segments is also used as the index into itemDropRates,
    // so the two lists have to keep the same order.
    const auto nearest = std::ranges::min_element(spin->segments, {}, [&](const meta::Spin::Sign& segment) {
        return engine::Distance(segment.image->Position(), spin->pointer->Position());
    });
    const auto& prize = GameManager::Instance()->CurrentExpProfile().itemDropRates.at(nearest - spin->segments.begin());
    bot.ExpectEqual(nearest->text->Value(), std::to_string(prize.amount), "the amount under the pointer");
    auto expected = before;
    // The distance of the item code from Cash picks the balance: 0 is cash, 1 gems, 2 ability
    // coins. The three codes must therefore follow one another in this order; with any other code,
    // at() throws.
    expected.at(static_cast<size_t>(prize.itemCode) - static_cast<size_t>(ItemCode::Cash)) += prize.amount;
    bot.Expect(expected == std::array{Purse().Cash(), Purse().Gems(), Purse().AbilityCoins()},
               "the wheel pays the segment under its pointer");
}

/// Returns the moment at which the wheel starts.
double SpinForAnAd(Bot& bot) {
    const auto spin = bot.See<meta::Spin>();
    TapButton(bot, "LuckyWheel/Ads");
    // The time is read once the wheel turns and not at the tap, so the length of the ad doesn't
    // enter into the wait measured from it.
    bot.WaitUntil("the ad has paid for a spin", [&] { return spin->IsRotating(); });
    return bot.Seconds();
}

// The pixel is looked up once and used for both taps, since the first tap may hide or disable the
// button and a second lookup would then get in the way.
void TapTwice(Bot& bot, std::string_view button) {
    const engine::Vec2 pixel = PixelOf(WaitUntilShown(bot, button));
    bot.Tap(pixel);
    bot.Tap(pixel);
}

// The label reads like "200/400", and stoi stops at the slash, so this gives 200.
int InThePiggy(Bot& bot) { return std::stoi(ReadText(bot, "Piggy/Amount")); }

/// Starts again too poor for the bag's price, with a bag lying near.
void MeetABag(Bot& bot) {
    // The purse is changed in the save and the game started again, so that it loads these
    // balances. With one gem less than the price, the bag can be met but not bought.
    auto& record = foundation::SharedSave::Current()->userJson.hotelList.at(0);
    record.cashAmount = 0;
    record.gemAmount = meta::UIBonusCashManager::kGemPrice - 1;
    foundation::SharedSave::Current()->SaveGameUserHotel();
    ComeBackAfter(bot, 0);
    const auto lobby = hotel::LobbyManager::Instance();
    bot.WaitUntil("a money bag turns up", [&] { return static_cast<bool>(lobby->Bag()); });
    WalkTo(bot, *lobby->Bag());
    WaitUntilShown(bot, "BagOffer");
}

}  // namespace

void PlayWheel(Bot& bot) {
    Open(bot, "Gifts/Wheel");
    const double spun = SpinForAnAd(bot);
    AwaitPrize(bot);
    Picture(bot, "the wheel has paid", 1.6f);
    // Both taps fall within one check, so the price may be taken only once.
    ExpectPaid(bot, "two taps on the spin for gems", 0, -meta::UILuckWheel::kGem, 0,
               [&] { TapTwice(bot, "LuckyWheel/Gems"); });
    AwaitPrize(bot);
    WaitUntilShown(bot, "LuckyWheel/Ads", 30);
    // The time runs from the spin for the ad. The spin for gems in between must not start the 30
    // seconds afresh.
    bot.ExpectNear(bot.Seconds() - spun, 30, 0.1, "the wait for the next free spin");

    // Across a restart the wait goes by the calendar, which counts whole seconds and which each launch of the bot sets
    // back to the last whole one. So it is measured there, and not in the bot's own time.
    SpinForAnAd(bot);
    const int64_t stamp = engine::Clock::UnixNow();
    // Ten of the 30 seconds pass while the game is closed. The wait must still show on return, and
    // end when the rest has gone by.
    ComeBackAfter(bot, 10);
    Open(bot, "Gifts/Wheel");
    WaitUntilShown(bot, "LuckyWheel/Wait");
    WaitUntilShown(bot, "LuckyWheel/Ads", 30);
    bot.ExpectEqual(engine::Clock::UnixNow() - stamp, 30, "the wait across a restart");
    Close(bot, "LuckyWheel");
}

void PlayOffers(Bot& bot) {
    const auto& tables = meta::OfferTables::Load();
    const auto& rewards = *tables.RewardProfileAt(GameManager::Instance()->levelExp);
    Open(bot, "FreeOffer");
    ExpectPaid(bot, "the free cash", rewards.amountCash, 0, 0, [&] { TapAndWatch(bot, "AdRewards/Cash/Ads"); });
    Open(bot, "Shop/Parcels");
    ExpectPaid(bot, "a package", 0, 0, tables.packageOfferData.at(2).amount,
               [&] { TapAndWatch(bot, "Packages/Coins/Ads"); });
    Open(bot, "Shop/Packs");
    // Tables count from zero and buttons from one, so entry 2 belongs to Pack3, just as exchange 0
    // belongs to Rate1.
    const auto& pack = tables.listAmountRW.at(2);
    ExpectPaid(bot, "a pack", pack.cash, pack.gem, 0, [&] { TapButton(bot, "Pack3/Take"); });
    WaitUntilShown(bot, "CashReward");
    bot.ExpectEqual(ReadText(bot, "CashReward/Amount"), fmt::format("+{}", pack.cash), "the cash shown");
    Picture(bot, "the cash of a pack", 1.6f);
    TapButton(bot, "CashReward/Great");
    bot.Expect(IsShown("PackShop") && IsHeld(), "the shop stays open behind the cash it gave");
    Close(bot, "PackShop");
    Open(bot, "Shop/Trade");
    const auto& rate = tables.exchanges.at(0);
    ExpectPaid(bot, "an exchange", rate.cashAmount, -rate.gemAmount, 0, [&] { TapButton(bot, "Rate1/Buy"); });
    // This relies on the gems left over from the steps above. A change to what they pay or cost
    // can make the third rate affordable.
    bot.Expect(!CanTap("Rate3/Buy"), "an exchange that is too dear is refused");
    Close(bot, "Exchange");

    MeetABag(bot);
    Picture(bot, "BagOffer");
    // MeetABag left the purse one gem short, so the tap must cost nothing and leads to the gem
    // offer instead.
    ExpectPaid(bot, "too few gems for the bag", 0, 0, 0, [&] { TapButton(bot, "BagOffer/Gems"); });
    Picture(bot, "GemOffer");
    bot.Expect(IsHeld(), "the gem offer holds the avatar");
    const meta::Reward offer = tables.gemOffer.Contents();
    ExpectPaid(bot, "two quick taps on the gem offer", offer.cash, offer.gems, 0,
               [&] { TapTwice(bot, "GemOffer/Take"); });
    WaitUntilHidden(bot, "GemOffer");

    // The next day the offer greets every start of the hotel until it is taken, also within one run.
    constexpr int kDay = 86400;
    bot.Quit();
    bot.SkipTime(kDay);
    bot.LaunchInto("Game");
    const meta::Reward deal = tables.dailyOffer.Contents();
    // Start 0 closes the offer without taking it, start 1 sees it again and takes it, and start 2
    // only looks whether it stays away. The visit to the profile at the end of a pass makes the
    // hotel start again within the same run.
    for (int start = 0; start < 3; ++start) {
        WaitUntilHidden(bot, "Opening");
        if (IsShown("WelcomeBack")) Close(bot, "WelcomeBack");
        // On the last start this second gives the offer time to come up, without which its absence
        // would prove nothing.
        bot.Wait(1);
        if (start == 2) break;
        WaitUntilShown(bot, "DailyOffer", 2);
        if (start == 0) {
            Picture(bot, "the daily offer greets");
            Close(bot, "DailyOffer");
        } else {
            ExpectPaid(bot, "the daily offer", deal.cash, deal.gems, deal.coins,
                       [&] { TapButton(bot, "DailyOffer/Take"); });
        }
        Open(bot, "Social/Me");
        TapButton(bot, "PlayerCard/Statistics");
        TapButton(bot, "Profile/Back");
        bot.WaitForScene("Game");
        bot.Step();
    }
    bot.Expect(!IsShown("DailyOffer"), "a taken offer waits for the next day");
}

void PlayPiggyBank(Bot& bot) {
    Open(bot, "Gifts/PiggyBank");
    // Emptying the bank first makes the sums below start from zero.
    TapButton(bot, "Piggy/Claim");
    bot.Quit();
    bot.SkipTime(800);
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    Picture(bot, "WelcomeBack");
    bot.Expect(IsHeld(), "the welcome holds the avatar");
    // The bank saves 1 cash in 5 seconds, so 800 / 5 = 160.
    bot.ExpectEqual(ReadText(bot, "WelcomeBack/Amount"), "+160", "the savings of 800 s");
    TapButton(bot, "WelcomeBack/Claim");
    Picture(bot, "the piggy bank has filled");
    bot.Expect(IsHeld(), "the welcome has handed over to the bank");

    // Another 500 seconds would add 100 and make 260, but the bank holds no more than 200.
    bot.SkipTime(500);
    TapButton(bot, "Piggy/Upgrade");
    Picture(bot, "PiggyUpgrade");
    bot.ExpectEqual(InThePiggy(bot), 200, "a full bank");
    TapAndWatch(bot, "PiggyUpgrade/Ads");
    Close(bot, "PiggyUpgrade");
    // 5000 seconds are worth 1000, well above the new limit of 400, so the bank is full whatever
    // it held before. Doubled by the ad, it pays 800.
    bot.SkipTime(5000);
    bot.Step();
    bot.ExpectEqual(ReadText(bot, "Piggy/Amount"), "400/400", "the bigger bank");
    ExpectPaid(bot, "the doubled bank", 800, 0, 0, [&] { TapAndWatch(bot, "Piggy/Double"); });
    // The panel is still open after the doubled payment, so the bank only has to fill up again
    // before the plain claim.
    bot.SkipTime(5000);
    ExpectPaid(bot, "the bank", 400, 0, 0, [&] { TapButton(bot, "Piggy/Claim"); });
    bot.Expect(!IsShown("Piggy") && !IsHeld(), "claiming closes the bank");
}

}  // namespace playtest::panels
