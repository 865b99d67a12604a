/*
 * Gives the shopping loop its hotel side: which pads are for sale, how to earn cash and how to
 * pay. The constructor gathers pads, piles and paper holders once, inactive ones included, and
 * later calls filter those same lists by their present state. A chore returns false when it finds
 * nothing to do, and otherwise walks to the work and returns true after it.
 */
#include "playtest/Hotelier.h"

#include <algorithm>

#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/Pad.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/RollStack.h"
#include "hotel/tutorial/TutZone1.h"
#include "playtest/ShoppingLoop.h"

namespace playtest {

template class Shopper<hotel::Pad>;

namespace {

using namespace hotel;

constexpr auto kEverywhere = engine::Search::IncludeInactive;

HotelCtrl& Hotel() { return *HotelCtrl::Instance(); }

}  // namespace

Hotelier::Hotelier(Bot& bot)
    // Longer than the camera takes to show an upgrade, after which its pad may be back.
    : Shopper(bot, {.longestShow = 6}),
      pads(engine::FindAll<Pad>(kEverywhere)),
      piles(engine::FindAll<MoneyCollector>(kEverywhere)),
      holders(engine::FindAll<PaperReceiver>(kEverywhere)),
      rolls(bot.See<ReceiveToiletPaper>()) {}

Refs<Pad> Hotelier::PadsOnSale() const {
    Refs<Pad> onSale = pads;
    std::erase_if(onSale, [](const auto& pad) { return !pad->IsOnSale(); });
    return onSale;
}

int Hotelier::CashInHand() const { return GameManager::Instance()->Cash(); }

// Does at most one chore per call, the first that finds work. Cash comes first, but a wanted sum
// of 0 or less skips the piles.
bool Hotelier::Earn(int wanted) {
    return (wanted > 0 && CollectCash(wanted)) || ServeDesk() || BringPaper() || CleanRoom();
}

bool Hotelier::MayRunOut() const { return TutZone1::Instance()->IsDone(); }

bool Hotelier::Pay(Pad& pad) {
    // Paying starts when the player comes to rest, so one who stands there already has to step off first.
    if (DistanceTo(pad) < 1) GoTo(*TutZone1::Instance()->deskPlace, [&] { return DistanceTo(pad) > 1.5f; });
    GoTo(pad.Self());
    // Gives the payment a chance to start, since a pad that isn't spending yet would end the wait
    // below at once.
    bot.Step(2);
    WaitUntil("the pad has taken what it will", [&] { return !pad.IsSpending(); });
    return !pad.IsOnSale();
}

bool Hotelier::CollectCash(int wanted) {
    const auto pile = PileFor(piles, wanted, [](const MoneyCollector& each) { return each.SumMoney(); });
    if (pile) GoTo(pile->Self(), [&] { return pile->SumMoney() == 0; });
    return static_cast<bool>(pile);
}

bool Hotelier::ServeDesk() {
    // Tells both whether there is work and when it is finished. Rooms not yet opened don't count:
    // with two of three rooms open, the desk is served once those two are busy.
    const auto isServed = [] {
        return Hotel().deskManager->IsReceptionistOnDesk() || std::ranges::all_of(Hotel().rooms, [](const auto& room) {
                   return !room->IsOpened() || room->isRoomBusy;
               });
    };
    if (isServed()) return false;
    GoTo(*TutZone1::Instance()->deskPlace);
    WaitUntil("every room is taken", isServed);
    return true;
}

bool Hotelier::CleanRoom() {
    const auto room = Nearest(Hotel().rooms, [](const RoomCtrl& each) { return each.IsDirty() && !each.isCleaning; });
    if (!room) return false;
    // Asks for the first dirty spot again after each one, so the loop ends only when the room has
    // none left.
    while (const auto spot = room->FirstDirtySpot()) {
        const auto isClean = [&] { return !spot->IsDirty(); };
        GoTo(spot->Self(), isClean);
        WaitUntil("the spot is clean", isClean);
    }
    return true;
}

bool Hotelier::BringPaper() {
    if (Hotel().storageCtrl->loaderCtrls.front()->IsHired()) return false;
    const auto holder =
        Nearest(holders, [](const PaperReceiver& each) { return each.IsRunning() && each.IsCalling(); });
    if (!holder) return false;
    // Even one roll in hand skips the trip for more, so a part load is used up first.
    if (rolls->Count() == 0) {
        GoTo(*ToiletPaperManager::Instance()->posToTakeToiletPaper);
        WaitUntil("the player's hands are full of paper", [this] { return rolls->IsFull(); });
    }
    GoTo(holder->Self(), [&] { return holder->IsPaper(); });
    WaitUntil("the holder has paper", [&] { return !holder->IsCalling(); });
    return true;
}

}  // namespace playtest
