/*
 * Plays the hotel's routine: checking couples in, cleaning rooms, collecting cash and buying pads.
 * Buy calls Earn, which picks among the other chores until the cash is there, and they all walk
 * with GoTo or WalkTo and wait with WaitFor. Ads and offers can open at any moment, so both
 * walking and waiting break off for them, clear the screen and start again.
 */
#include "playtest/HotelChores.h"

#include <algorithm>

#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/BuyPoint.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/tutorial/TutZone1.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Walk.h"

namespace playtest::chores {
namespace {

using namespace hotel;

bool IsInterrupted() {
    return IsShown("Interstitial/Countdown") || IsShown("Ad") || IsShown("ItemOffer") || IsShown("BagOffer");
}

void ClearTheScreen(Bot& bot) {
    DismissInterstitial(bot);
    if (IsShown("ItemOffer")) TapButton(bot, "ItemOffer/NoThanks");
    if (IsShown("BagOffer")) {
        TapButton(bot, "BagOffer/Close");
        WaitUntilHidden(bot, "BagOffer");
    }
}

void WaitFor(Bot& bot, std::string_view what, const std::function<bool()>& condition) {
    do {
        ClearTheScreen(bot);
        // An interruption ends the wait too, so that the loop can clear it and wait again. The 60
        // seconds therefore count anew after each one.
        bot.WaitUntil(
            what, [&] { return condition() || IsInterrupted(); }, 60);
    } while (!condition());
}

template <class Test>
Ref<RoomCtrl> RoomThat(Test test) {
    const auto found = std::ranges::find_if(FirstZone().rooms, [&](const auto& room) { return test(*room); });
    return found == FirstZone().rooms.end() ? nullptr : *found;
}

Ref<MoneyCollector> RichestPile() {
    // Starting from the desk's pile means there is always an answer, and the desk wins a tie, also
    // when every pile is empty.
    Ref<MoneyCollector> richest = Desk().moneyCollector;
    for (const auto& room : FirstZone().rooms) {
        if (room->moneyCollector->SumMoney() > richest->SumMoney()) richest = room->moneyCollector;
    }
    return richest;
}

}  // namespace

GameManager& Game() { return *GameManager::Instance(); }
DeskManager& Desk() { return *HotelCtrl::Instance()->deskManager; }
ZoneCtrl& FirstZone() { return *HotelCtrl::Instance()->listZones.front(); }
RoomCtrl& Room(int id) { return *FirstZone().rooms.at(id); }

void GoTo(Bot& bot, Object& place) {
    do {
        ClearTheScreen(bot);
        // A LevelUp panel ends the walk as well but doesn't repeat it, so the caller gets control
        // back with the panel showing.
        WalkTo(bot, place, {.until = [] { return IsInterrupted() || IsShown("LevelUp"); }});
    } while (IsInterrupted());
}

void CheckIn(Bot& bot) {
    // Picked before the walk; the wait below is for this very room to turn busy.
    const auto room = RoomThat([](const RoomCtrl& each) { return each.IsOpened() && !each.isRoomBusy; });
    bot.Expect(static_cast<bool>(room), "a room is free for a check-in");
    GoTo(bot, *TutZone1::Instance()->deskPlace);
    WaitFor(bot, "a couple is checked in", [&] { return room->isRoomBusy; });
}

void Clean(Bot& bot, RoomCtrl& room) {
    // Asks for the first dirty spot anew each time, so spots that a cleaner has done meanwhile are
    // skipped.
    while (const auto spot = room.FirstDirtySpot()) {
        // A cleaner may get there first, also while the player is held up on the way.
        const auto isClean = [&] { return !spot || !spot->IsDirty(); };
        do {
            ClearTheScreen(bot);
            if (isClean()) break;
            WalkTo(bot, spot->Self(), {.until = [&] { return IsInterrupted() || IsShown("LevelUp") || isClean(); }});
        } while (IsInterrupted());
        WaitFor(bot, "the spot is clean", isClean);
    }
}

void Earn(Bot& bot, int cash) {
    // Tested only between chores, so a long one may run past it.
    const double deadline = bot.Seconds() + 400;
    while (Game().Cash() < cash) {
        bot.Expect(bot.Seconds() < deadline, fmt::format("{} in cash can be earned", cash));
        const auto pile = RichestPile();
        const auto dirty = RoomThat([](const RoomCtrl& room) { return room.IsDirty() && !room.IsBanned(); });
        const bool canCheckIn{RoomThat([](const RoomCtrl& room) { return room.IsOpened() && !room.isRoomBusy; })};
        // A pile worth the walk comes first, then the desk, then a room to clean, then whatever lies in the pile.
        const bool pileIsWorthIt = pile->SumMoney() >= std::min(60, cash - Game().Cash());
        // The bar drops to what is still missing: with 20 of 50 in cash a pile of 30 is enough,
        // with 0 of 500 it takes 60.
        if (!pileIsWorthIt && canCheckIn) {
            CheckIn(bot);
        } else if (!pileIsWorthIt && dirty) {
            Clean(bot, *dirty);
        } else if (pile->SumMoney() > 0) {
            GoTo(bot, pile->Self());
        }
        ClearTheScreen(bot);
        // Also lets time pass when there was nothing to do, without which the deadline would never
        // come.
        bot.Wait(0.2f);
    }
}

void Buy(Bot& bot, Pad& pad) {
    // The money comes first, as the walk to the pad is what pays: the pad then goes off sale,
    // which the last wait takes as the sign.
    Earn(bot, pad.PurchaseAmount());
    WaitFor(bot, fmt::format("{} is on sale", pad.Self().Path()), [&] { return pad.IsOnSale(); });
    GoTo(bot, pad.Self());
    WaitFor(bot, fmt::format("{} is paid", pad.Self().Path()), [&] { return !pad.IsOnSale(); });
}

}  // namespace playtest::chores
