/*
 * Plays the restaurant by walking the avatar from place to place and waiting for the game to
 * react. BuyNext drives it through CashInHand, Pay and Earn, and Earn tries the cash piles before
 * the chores. Serving goes from ServeOldestOrder to Serve or ServeBar, then to Fetch, which may
 * call ThrowLeftovers and Refill. Staff work alongside the player, so conditions are read again
 * after a walk rather than remembered. A condition given to both GoTo and WaitUntil lets the walk
 * end early once it holds.
 */
#include "playtest/Restaurateur.h"

#include <algorithm>

#include "playtest/Controls.h"
#include "playtest/ShoppingLoop.h"
#include "playtest/Walk.h"
#include "restaurant/carry/CircleTrash.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"
#include "restaurant/toilets/ToiletPaper.h"
#include "restaurant/tutorial/Tutorial.h"

namespace playtest {

// Emits BuyNext and Cheapest for this pad type here, where SpendPoint is complete; code that
// includes only Shopping.h links against them.
template class Shopper<restaurant::SpendPoint>;

using namespace sights;

namespace {

constexpr auto kEverywhere = engine::Search::IncludeInactive;
/// Between two rounds with nothing to do.
constexpr float kIdle = 0.5f;

template <class Staff>
bool AreAllHired(const Refs<Staff>& staff) {
    // An empty list counts as all hired, so a chore with no staff to hire for it is skipped.
    return std::ranges::all_of(staff, [](const auto& worker) { return worker->IsUnlock(); });
}

// With 2 wanted and 1 in hand this holds until that one is taken, then turns false although 1 is
// still wanted. Lines whose amount is 0 are ignored, so food meant for others doesn't count.
bool CarriesSomethingFor(const MenuOrderCtrl& order) {
    return std::ranges::any_of(order.Orders(), [](const Order& line) {
        return line.amount > 0 && Hands().CountByName(line.food->Name()) > 0;
    });
}

}  // namespace

// No extra wait for a show is needed before the shop is judged empty, because Pay already waits
// until the purchase has been revealed.
Restaurateur::Restaurateur(Bot& bot)
    : Shopper(bot, {.longestShow = 0, .giveUpSeconds = 1200, .idle = kIdle}),
      pads(engine::FindAll<SpendPoint>(kEverywhere)),
      piles(engine::FindAll<MoneyCollector>(kEverywhere)) {}

// A step ends when the target changes, or when the hands go from empty to holding something or
// back; going from 1 item to 2 is no change. Both are noted before `onStep` runs, so a change it
// causes counts too.
void Restaurateur::FollowTutorial(const std::function<void(Object&)>& onStep) {
    const auto tutorial = Tutorial::Instance();
    for (;;) {
        bot.WaitUntil("the tutorial points somewhere", [&] { return static_cast<bool>(tutorial->Target()); });
        const Ref<Object> target = tutorial->Target();
        const bool wasHolding = Hands().ItemsHoldCount() > 0;
        const auto isStepOver = [&] {
            return tutorial->Target() != target || wasHolding != (Hands().ItemsHoldCount() > 0);
        };
        if (onStep) onStep(*target);
        WalkTo(bot, *target, {.until = isStepOver});
        bot.WaitUntil("the step is over", isStepOver);
        if (IsShown("MenuPopup")) return;
        bot.Step();
    }
}

// Filters a copy, because a pad that isn't running now may be on sale later and has to stay in
// `pads`.
Refs<SpendPoint> Restaurateur::PadsOnSale() const {
    Refs<SpendPoint> onSale = pads;
    std::erase_if(onSale, [](const auto& pad) { return !pad->IsRunning(); });
    return onSale;
}

int Restaurateur::CashInHand() const { return Game().Cash(); }

bool Restaurateur::Pay(SpendPoint& pad) {
    GoTo(pad.Self());
    WaitUntil("the purchase has been shown", [&] { return pad.IsRevealed(); });
    return true;
}

void Restaurateur::Work() { Wait(DoAChore() ? 0.1f : kIdle); }

// The first chore that finds something to do ends the chain, so the order is the priority. Toilets
// have no hiring test, and ServeOldestOrder makes its own for waiters and barmen.
bool Restaurateur::DoAChore() {
    return (!AreAllHired(Lobby().receptionistCtrls) && ServeDesk()) || RepairToilets() ||
           (!AreAllHired(Dining().cleanerCtrls) && CleanTable()) || ServeOldestOrder();
}

// PileFor weighs cash, capped at `wanted`, against distance plus 3. With 40 wanted, 30 lying 2
// away scores 6 and beats 50 lying 17 away, which scores 2. If all piles together fall short of
// 40, none is chosen and Earn turns to the chores.
bool Restaurateur::CollectCash(int wanted) {
    const auto pile = PileFor(piles, wanted, [](const MoneyCollector& each) { return each.SumCash(); });
    if (pile) Collect(*pile);
    return static_cast<bool>(pile);
}

void Restaurateur::Collect(MoneyCollector& pile) {
    const auto isTaken = [&] { return pile.SumCash() == 0; };
    GoTo(pile.Self(), isTaken);
    WaitUntil("the pile is taken", isTaken);
}

// Stays for party after party, and leaves once none can be seated a second after the last.
bool Restaurateur::ServeDesk() {
    const DeskManager& desk = *Lobby().deskManager;
    if (!desk.CheckEatTimeAvailable()) return false;
    GoTo(*Tutorial::Instance()->deskPlace);
    // The next party needs a moment to step up.
    while (desk.CheckEatTimeAvailable()) {
        WaitUntil("the party is seated", [&] { return !desk.CheckEatTimeAvailable(); });
        Wait(1);
    }
    return true;
}

bool Restaurateur::ServeOldestOrder() {
    std::function<void()> serve;
    // Later than any order can have been noticed, so the first open one wins. At second 100 this
    // is 101: an order first seen now has 100, and one seen at 90 then replaces it. On a tie the
    // earlier one considered stays, so tables come before the bar.
    double oldest = bot.Seconds() + 1;
    const auto consider = [&](MenuOrderCtrl& order, const std::function<void()>& action) {
        // Forgetting a closed order gives the next one at the same place a new time instead of the
        // old one's age.
        if (!order.IsRunning()) return static_cast<void>(noticedAt.erase(&order));
        const double since = noticedAt.try_emplace(&order, bot.Seconds()).first->second;
        if (since >= oldest) return;
        oldest = since;
        serve = action;
    };
    if (!AreAllHired(Dining().waiterCtrls)) {
        for (const auto& table : Dining().eatTimes) {
            // The table is captured by value because the action runs after the loop, when the
            // loop's reference is gone.
            consider(*table->menuOrderCtrl,
                     [this, table] { Serve(*table->menuOrderCtrl, *table->posToGetFoodByWaiter); });
        }
    }
    if (!AreAllHired(Bar().barmanCtrls)) {
        for (const auto& seat : Bar().seats) {
            consider(*seat->menuInBar, [this, seat] { ServeBar(*seat->menuInBar->Orders().at(0).food); });
        }
    }
    if (serve) serve();
    return static_cast<bool>(serve);
}

// Gathers one round for the whole bar: with 3 seats wanting this beer and 1 in hand, it fetches 2.
// A seat that wants 2 counts once here, and Serve fetches the rest.
void Restaurateur::ServeBar(const Food& beer) {
    const auto isThirsty = [&](const auto& seat) { return seat->menuInBar->Wanted(beer.Name()) > 0; };
    Fetch(beer, static_cast<int>(std::ranges::count_if(Bar().seats, isThirsty)) - Hands().CountByName(beer.Name()));
    for (const auto& seat : Bar().seats) {
        if (isThirsty(seat)) Serve(*seat->menuInBar, *seat->rotateCustomer);
    }
}

void Restaurateur::Serve(MenuOrderCtrl& order, Object& place) {
    // Loops over a copy, since the order can change during the walks in Fetch. The amount still
    // wanted is read live.
    for (const Order& line : std::vector(order.Orders())) {
        Fetch(*line.food, order.Wanted(line.food->Name()) - Hands().CountByName(line.food->Name()));
    }
    const auto isServed = [&] { return !CarriesSomethingFor(order); };
    GoTo(place, isServed);
    WaitUntil("the guests have taken what was brought", isServed);
}

void Restaurateur::Fetch(const Food& food, int many) {
    if (many <= 0) return;
    const FoodType kind = food.foodSO->foodType;
    const auto tower = Bar().GetBoomgBeerByName(food.Name());
    const auto isDry = [&] { return tower && !tower->IsFill(); };
    const auto isFull = [&] { return Hands().Count(kind) >= Hands().maxItemsCount; };
    // Set before anything is thrown away, so that what is lost gets fetched again: holding 2 and
    // asked for 3 more, the goal is 5 either way.
    const int goal = Hands().CountByName(food.Name()) + many;
    if (isDry() || isFull()) ThrowLeftovers();
    if (isDry()) Refill(*tower);
    GoTo(*food.posToGetFood);
    // May end short of the goal when the hands are full or the tower runs dry, so callers can't
    // count on the full number.
    WaitUntil("the player has taken enough",
              [&] { return Hands().CountByName(food.Name()) >= goal || isFull() || isDry(); });
}

void Restaurateur::Refill(BoomgBeerCtrl& tower) {
    // A barman may have refilled it meanwhile, and the player then takes beers rather than a tower on the way. A tower
    // goes only into empty hands, and the way from the fridge may cross a kitchen spot that fills them.
    const auto isDone = [&] { return Hands().IsBoomg() || tower.IsFill(); };
    // Allows three attempts, with `tries` at 0, 1 and 2, and fails only if the tower is still
    // neither held nor full after them.
    for (int tries = 0; !isDone(); ++tries) {
        if (tries == 3) bot.Fail("the player's hands were filled on the way to the empty tower three times running");
        ThrowLeftovers();
        GoTo(*tower.posTakeBoomgBeer);
        WaitUntil("the player holds a tower, or the tower is full again, or the hands are full of something else",
                  [&] { return isDone() || Hands().ItemsHoldCount() > 0; });
    }
    // The tower was filled by someone else, so there is nothing to pour.
    if (!Hands().IsBoomg()) return;
    GoTo(*tower.posFillBoomgBeerOrTakeBeer);
    WaitUntil("the tower is full", [&] { return tower.IsFill(); });
    if (Hands().IsBoomg()) ThrowLeftovers();
}

void Restaurateur::ThrowLeftovers() {
    const auto isEmpty = [] { return Hands().ItemsHoldCount() == 0; };
    if (isEmpty()) return;
    // A beer tower has its own bin; everything else goes to the fridge.
    GoTo(Hands().IsBoomg() ? bot.See<TrashBoomgBeer>()->Self() : bot.See<Fridge>()->Self(), isEmpty);
    WaitUntil("the player's hands are empty", isEmpty);
}

bool Restaurateur::CleanTable() {
    const auto table = Nearest(Dining().eatTimes, [](const EatTime& each) { return each.IsDirty(); });
    if (!table) return false;
    GoTo(*table->cleanIndicator);
    WaitUntil("the table is clean", [&] { return !table->IsDirty(); });
    return true;
}

bool Restaurateur::RepairToilets() {
    const auto broken = std::ranges::count_if(Toilets().seatToilets, [](const auto& seat) { return seat->IsBreak(); });
    // A single broken seat is left until a second one breaks, so one trip for paper serves at
    // least two.
    if (broken < 2) return false;
    BringPaper(static_cast<int>(broken));
    return true;
}

// The hands are emptied before the rolls are picked up. Each seat is tested again on its turn, as
// it may have been repaired meanwhile, and rolls left over are put away.
void Restaurateur::BringPaper(int rolls) {
    const HumanHoldToiletPaper& paper = *Player().holdToiletPaper;
    ThrowLeftovers();
    GoTo(bot.See<SendPaperToHumanHold>()->Self());
    WaitUntil("the player has the rolls", [&] { return paper.PaperAmount() >= rolls; });
    for (const auto& seat : Toilets().seatToilets) {
        if (seat->IsBreak() && paper.PaperAmount() > 0) GoTo(*seat->breakToilet);
    }
    if (paper.PaperAmount() == 0) return;
    GoTo(bot.See<StorePaper>()->Self());
    WaitUntil("the spare rolls are put away", [&] { return paper.PaperAmount() == 0; });
}

}  // namespace playtest
