/*
 * Five chapters that each write a save, launch the restaurant from it and check one part of the
 * running game. The save comes before the launch in all of them, and none relies on what another
 * leaves behind. Four own everything and watch the staff and guests at work, with WaitLong moving
 * time on until something happens. LeaveAndReturn starts nearly broke instead, and follows
 * balances and a half-paid pad through travel and two relaunches.
 */
#include "playtest/scenarios/RestaurantTutorial.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/RunningMode.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/Walk.h"
#include "restaurant/guests/CustomerFeMale.h"
#include "restaurant/guests/CustomerMale.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/toilets/ToiletPaper.h"

namespace playtest::dining {

using namespace sights;

namespace {

/// Puts the ads and offers away for as long as it takes, which may be a whole round of guests.
void WaitLong(Bot& bot, std::string_view what, const std::function<bool()>& condition, double timeout = 300) {
    // The condition is tested before the clock, so one that already holds costs no time. After an
    // ad is put away it is tested again at once, and otherwise the game moves on by a step.
    const double start = bot.Seconds();
    while (!condition()) {
        if (bot.Seconds() - start > timeout) bot.Fail(fmt::format("waited in vain until {}", what));
        if (!DismissInterstitial(bot)) bot.Step();
    }
}

void EnterWithAllStaff(Bot& bot) {
    PrepareRestaurant(bot, OwnEverything);
    Enter(bot);
}

template <class Guest>
bool IsAnyDoing(const char* parameter) {
    // False when there are no such guests, so it also serves to show that the floor has emptied.
    return std::ranges::any_of(engine::FindAll<Guest>(),
                               [&](const auto& guest) { return guest->anim->GetBool(parameter); });
}

// Clips are matched by name, and `clip` must not be null.
bool IsHeard(const engine::AudioClip* clip) { return std::ranges::count(engine::Audio::Audible(), clip->Name()) > 0; }

void TravelToTheHotel(Bot& bot) {
    TapButton(bot, "ButtonRight/Map");
    Picture(bot, "the map");
    bot.Expect(!IsShown("MapPopup/Continue"), "there is no way to where the player is");
    // The map opens on the card of the place where the player is. The third tap has to end on a
    // card with the offer, as its Continue is what travels.
    for (const bool isOffered : {true, false, true}) {
        TapButton(bot, "MapPopup/Right");
        bot.Wait(0.6f);
        bot.ExpectEqual(IsShown("MapPopup/Continue"), isOffered, "the offer to travel");
    }
    bot.Milestone("the hotel's card");
    TapButton(bot, "MapPopup/Continue");
    bot.WaitForScene("Game");
    bot.Step(2);
}

}  // namespace

// The save holds 30 cash and five gems: too little for the table, and exactly enough gems for the
// receptionist. Both balances therefore end at zero, and the table's pad keeps its price less 30.
void LeaveAndReturn(Bot& bot) {
    PrepareRestaurant(
        bot, [](RestaurantJson& record) { record.cashAmount = 30; }, 5);
    Enter(bot);
    const int price = Table(1).FullPrice();
    TapButton(bot, "Settings");
    TapButton(bot, "SettingsPopup/Vibration");
    Picture(bot, "no vibration", 0.5f);
    TapButton(bot, "SettingsPopup/Close");
    // Counted once the settings are closed, so that buzzes from the taps before do not matter.
    const int buzzes = bot.Buzzes();
    WalkTo(bot, Table(1).buyPoint->Self());
    WaitUntilShown(bot, "NotEnough");
    bot.ExpectEqual(bot.Buzzes(), buzzes, "the buzzes of a pad with the vibration off");
    Picture(bot, "out of cash");
    // The pad has taken all the cash before the panel opens: a price of 100 would leave 70.
    bot.ExpectEqual(ReadText(bot, "NotEnough/PriceLeft"), std::to_string(price - 30), "the price left");
    TapButton(bot, "NotEnough/Close");

    WalkTo(bot, Lobby().receptionistCtrls.at(0)->buyPoint->Self());
    TapButton(bot, "NotEnough/Gems");
    bot.ExpectEqual(Game().Gems(), 0, "the gems after paying with exactly five");
    Picture(bot, "a receptionist for gems");
    for (const char* panel : {"Settings", "Quests", "Skins", "Gacha"}) {
        TapButton(bot, panel);
        Picture(bot, panel, 2);
        // Checked while the panel is still open, before Close gives the avatar back.
        bot.Expect(Player().IsStopped(), "a panel holds the avatar");
        TapButton(bot, "Close");
    }

    TravelToTheHotel(bot);
    // The gems spent in the restaurant must be gone in the hotel too.
    bot.ExpectEqual(foundation::RunningMode::Current()->Gems(), 0, "the hotel's gems");
    // Neither the way back nor the restart may be what saves.
    for (int visit = 0; visit < 2; ++visit) {
        // The first round kills the game in the hotel, the second quits it in the restaurant. Both
        // relaunches must find the same state.
        visit == 0 ? bot.Kill() : bot.Quit();
        Enter(bot);
        bot.ExpectEqual(Game().Cash() + Game().Gems(), 0, "the balances");
        bot.ExpectEqual(Table(1).buyPoint->PurchaseAmount(), price - 30, "the price left on the pad");
        bot.Expect(Lobby().receptionistCtrls.at(0)->IsRunning(), "the receptionist is at work");
        for (const auto& pad : engine::FindAll<SpendPoint>()) bot.Expect(!pad->IsPaid(), "no paid pad returns");
    }
    // With no cash left the pad asks again, and this time the ad covers all that remains of the
    // price.
    WalkTo(bot, Table(1).buyPoint->Self());
    TapButton(bot, "NotEnough/Ads");
    WatchAd(bot);
    bot.Expect(Table(1).IsRunning(), "an ad finishes the pad");
}

void RepairAToilet(Bot& bot) {
    EnterWithAllStaff(bot);
    Restaurateur player(bot);
    // The player stands by the pile and leaves the seat alone, so that guests can use up its roll.
    player.GoTo(Toilets().moneyCollector->Self());
    const SeatToilet& seat = *Toilets().seatToilets.at(0);
    const int uses = restaurant::RestaurantProfile::Load().toiLetSOs.at(Toilets().id).peePerPaper;
    // Counts the roll down: with three uses it waits for 2, 1 and 0 left. The seat must be whole
    // before every use and broken after the last.
    for (int use = 1; use <= uses; ++use) {
        bot.Expect(!seat.IsBreak(), "the seat lasts a roll's uses");
        WaitLong(bot, "the seat has been used", [&] { return seat.PeeAmount() == uses - use; });
    }
    bot.Expect(seat.breakToilet->ActiveInHierarchy(), "the last use of the roll breaks the seat");
    bot.Milestone("out of paper");

    player.GoTo(bot.See<SendPaperToHumanHold>()->Self());
    // Long enough at the paper to fill the hands up to their limit.
    player.Wait(2.5f);
    const int rolls = Player().holdToiletPaper->paperLimit;
    bot.ExpectEqual(Player().holdToiletPaper->PaperAmount(), rolls, "the rolls that the player can carry");
    bot.Milestone("rolls in hand");
    // The way may lead past another seat that has run out.
    const auto stocked = [uses] {
        return std::ranges::count_if(Toilets().seatToilets,
                                     [&](const auto& each) { return each->PeeAmount() == uses; });
    };
    // Counted before the walk, since each seat that becomes full on the way costs a roll, this one
    // included. With three rolls in hand and the full seats going from two to four, one roll is
    // left.
    const auto stockedBefore = stocked();
    player.GoTo(*seat.breakToilet);
    bot.ExpectEqual(seat.PeeAmount(), uses, "the uses after the repair");
    bot.ExpectEqual(Player().holdToiletPaper->PaperAmount(), rolls - int(stocked() - stockedBefore), "the rolls left");
    Picture(bot, "a roll flies", 0.4f);
}

void WatchTheBarman(Bot& bot) {
    EnterWithAllStaff(bot);
    Restaurateur player(bot);
    const BarmanCtrl& barman = *Bar().barmanCtrls.at(0);
    player.GoTo(Bar().moneyCollector->Self());
    WaitLong(bot, "the first tower is set up", [] { return Tower().IsFill(); });
    // The waiters refill towers too, so it may take a few until it is his turn.
    for (int towers = 0; !barman.staffHold->holdCtrl->IsBoomg(); ++towers) {
        bot.Expect(towers < 20, "the barman fetches a tower");
        // A full tower holds seven beers, so one left means that six are drawn.
        WaitLong(bot, "six beers are drawn", [] { return Tower().FillAmount() <= 1; });
        WaitLong(bot, "the seventh empties the tower", [] { return !Tower().IsRunning(); });
        WaitLong(bot, "it is seen to", [&] { return Tower().IsFill() || barman.staffHold->holdCtrl->IsBoomg(); });
    }
    Picture(bot, "the barman brings a tower", 0.3f);
    // He already has the tower in hand, so this gets 20 seconds instead of the usual 300.
    WaitLong(
        bot, "it is set up", [] { return Tower().FillAmount() == 7; }, 20);
}

void ServeAheadOfTheStaff(Bot& bot) {
    EnterWithAllStaff(bot);
    Restaurateur player(bot);
    // The player walks faster than they do, and serves whatever is open, claimed or not.
    std::map<const Server*, int> throws;
    // Listed once before the loop, so that the counting and the final check deal with the same
    // servers.
    const Refs<Server> staff = engine::FindAll<Server>();
    // Looks at the servers after every step, because a throw may begin and end between two of the
    // player's chores. The hook must call `step`, or the game would stand still. It refers to this
    // function's locals, so it is taken off before they go.
    bot.aroundStep = [&](const std::function<void()>& step) {
        step();
        for (const auto& worker : staff) throws[worker.Get()] += worker->Doing() == Server::Errand::Throw;
    };
    const auto haveAllThrown = [&] {
        // A server not yet counted is entered here with zero, and so holds the loop open.
        return std::ranges::all_of(staff, [&](const auto& each) { return throws[each.Get()] > 0; });
    };
    // The wait is part of the loop's own advance, so time passes even in a round where no chore
    // has work.
    for (const double start = bot.Seconds(); !haveAllThrown(); player.Wait(0.2f)) {
        bot.Expect(bot.Seconds() - start < 1500, "every server is forestalled in the end");
        player.RepairToilets();
        for (const auto& table : Dining().eatTimes) player.Serve(*table->menuOrderCtrl, *table->posToGetFoodByWaiter);
        // Tops the beers up to four: with one in hand it fetches three.
        player.Fetch(*Menu().Find("Beer"), 4 - Hands().CountByName("Beer"));
        for (const auto& seat : Bar().seats) player.Serve(*seat->menuInBar, *seat->rotateCustomer);
    }
    bot.aroundStep = nullptr;

    // The hands are emptied and the toilet stocked first, then the player stands aside so that the
    // staff find orders to serve.
    player.ThrowLeftovers();
    if (Toilets().seatToilets.at(0)->IsBreak()) player.BringPaper(3);
    player.GoTo(Bar().moneyCollector->Self());
    // The servers are awaited one after another, each with its own time limit; they need not all
    // be serving at once.
    for (const auto& worker : staff) {
        WaitLong(bot, worker->Self().Path() + " serves again",
                 [&] { return worker->Doing() == Server::Errand::SendFood; });
    }
}

void PutOnAShow(Bot& bot) {
    EnterWithAllStaff(bot);
    Restaurateur player(bot);
    const AudioManager& audio = *AudioManager::Instance();
    // A dirty table shows that a couple has eaten, so guests are about before the show starts.
    WaitLong(bot, "the first bill is paid", [] { return Table().IsDirty(); });
    player.Wait(8);
    player.GoTo(*Pole().adsSpecial);
    WatchAd(bot);
    bot.Expect(Pole().IsDancingSpecialDance() && !Pole().adsSpecial->ActiveSelf(), "the show runs, without its pad");
    bot.Expect(!IsHeard(audio.backGround) && std::ranges::any_of(audio.specialAudios, IsHeard), "it has its own music");
    // Starts after the ad, so that its length is not counted into the show's.
    const double start = engine::Time::Now();
    // Off the pad, which would ask again as soon as it is back.
    WalkTo(bot, Pole().seatToCheers.at(0)->Position());

    bool hasDanced = false;
    bool hasCheered = false;
    while (Pole().IsDancingSpecialDance()) {
        player.Wait(0.2f);
        // The flags stay set once seen, so a dance and a cheer may come at different moments. The
        // picture is taken in the one round that completes the pair.
        const bool hadBoth = hasDanced && hasCheered;
        hasDanced |= IsAnyDoing<CustomerMale>("isDance");
        hasCheered |= IsAnyDoing<CustomerFeMale>("isCheer");
        if (hasDanced && hasCheered && !hadBoth) Picture(bot, "the show");
    }
    // The loop looks about every 0.2 seconds and so notices the end a little late, which the
    // tolerance allows for.
    bot.ExpectNear(engine::Time::Now() - start, 60, 0.6, "the length of the show");
    bot.Expect(hasDanced && hasCheered, "men have danced and women have cheered");
    const PoleProfile& row = RestaurantProfile::Load().poleSOs.at(0).level.at(0);
    const MoneyCollector& pile = *Pole().moneyCollector;
    player.Wait(6);
    bot.Milestone("the show's drops");
    // A drop is either cash or gems, so each sum is divided by the worth of one. If a cash drop
    // were worth 10 and a gem drop 1, then 90 cash and 3 gems would be 9 + 3 = 12.
    bot.ExpectEqual(pile.SumCash() / row.moneyEarn + pile.SumGem() / row.gemEarn, 12, "the number of drops");
    bot.Expect(IsHeard(audio.backGround) && Pole().adsSpecial->ActiveSelf(), "the music and the pad are back");
    bot.Expect(!IsAnyDoing<CustomerMale>("isDance") && !IsAnyDoing<CustomerFeMale>("isCheer"), "the floor has emptied");

    // Summed before collecting, as the pile's gems move to the balance and must arrive in full.
    const int gems = Game().Gems() + pile.SumGem();
    player.Collect(*Pole().moneyCollector);
    bot.ExpectEqual(Game().Gems(), gems, "the gems with the show's");
}

}  // namespace playtest::dining
