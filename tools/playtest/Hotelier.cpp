#include "playtest/Hotelier.h"

#include "foundation/player/Avatar.h"
#include "foundation/services/AdCard.h"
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
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using namespace hotel;

constexpr auto kEverywhere = engine::Search::IncludeInactive;
constexpr float kPatience = 60;
/// The buttons that close a panel at no cost.
constexpr std::string_view kWaysOut[] = {"Close", "NoThanks", "GotIt", "Claim", "Get"};
/// Longer than the camera takes to show an upgrade, after which its pad may be back.
constexpr float kLongestShow = 6;

HotelCtrl& Hotel() { return *HotelCtrl::Instance(); }
int Cash() { return GameManager::Instance()->Cash(); }
float DistanceTo(const Component& thing) {
    return engine::FlatDistance(foundation::Avatar::Current()->Position(), thing.Position());
}
bool IsHeldUp() { return foundation::Avatar::Current()->IsStopped() || foundation::AdCard::IsShowing(); }

/// The thing with the highest score; empty when none scores above 0.
template <class T, class Score>
Ref<T> Best(const Refs<T>& things, Score score) {
    Ref<T> best;
    float bestScore = 0;
    for (const auto& thing : things) {
        if (const float value = score(*thing); value > bestScore) {
            best = thing;
            bestScore = value;
        }
    }
    return best;
}

template <class T, class Test>
Ref<T> Nearest(const Refs<T>& things, Test test) {
    return Best(things, [&](const T& thing) { return test(thing) ? 1 / (1 + DistanceTo(thing)) : 0; });
}

}  // namespace

Hotelier::Hotelier(Bot& bot)
    : bot(bot),
      pads(engine::FindAll<Pad>(kEverywhere)),
      piles(engine::FindAll<MoneyCollector>(kEverywhere)),
      holders(engine::FindAll<PaperReceiver>(kEverywhere)),
      rolls(bot.See<ReceiveToiletPaper>()) {}

Refs<Pad> Hotelier::PadsOnSale() const {
    Refs<Pad> onSale = pads;
    std::erase_if(onSale, [](const auto& pad) { return !pad->IsOnSale(); });
    return onSale;
}

Ref<Pad> Hotelier::CheapestPad() const {
    return Best(PadsOnSale(), [](const Pad& pad) { return 1 / (1 + static_cast<float>(pad.PurchaseAmount())); });
}

Ref<Pad> Hotelier::BuyNext() {
    constexpr double kGiveUpSeconds = 900;
    const double start = bot.Seconds();
    for (;;) {
        bot.Expect(bot.Seconds() - start < kGiveUpSeconds, "there is a way to the next purchase");
        ClearScreen();
        const Ref<Pad> pad = CheapestPad();
        if (pad && pad->PurchaseAmount() <= Cash() && Pay(pad)) return pad;

        // The tour keeps the first pad back until the first room has been cleaned.
        if (!pad && TutZone1::Instance()->IsDone()) {
            Wait(kLongestShow);
            if (!CheapestPad()) return nullptr;
            continue;
        }
        const bool hasWorked =
            (pad && CollectCash(pad->PurchaseAmount() - Cash())) || ServeDesk() || BringPaper() || CleanRoom();
        Wait(hasWorked ? 0.1f : 1.0f);
    }
}

bool Hotelier::Pay(Ref<Pad> pad) {
    // Paying starts when the player comes to rest, so one who stands there already has to step off first.
    if (DistanceTo(*pad) < 1) GoTo(*TutZone1::Instance()->deskPlace, [&] { return DistanceTo(*pad) > 1.5f; });
    GoTo(pad->Self());
    bot.Step(2);
    WaitUntil("the pad has taken what it will", [&] { return !pad->IsSpending(); });
    return !pad->IsOnSale();
}

bool Hotelier::CollectCash(int wanted) {
    int lying = 0;
    for (const auto& pile : piles) lying += pile->SumMoney();
    if (lying < wanted) return false;

    const auto pile = Best(piles, [&](const MoneyCollector& each) {
        return static_cast<float>(std::min(each.SumMoney(), wanted)) / (3 + DistanceTo(each));
    });
    if (pile) GoTo(pile->Self(), [&] { return pile->SumMoney() == 0; });
    return static_cast<bool>(pile);
}

bool Hotelier::ServeDesk() {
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
    if (rolls->Count() == 0) {
        GoTo(*ToiletPaperManager::Instance()->posToTakeToiletPaper);
        WaitUntil("the player's hands are full of paper", [this] { return rolls->IsFull(); });
    }
    GoTo(holder->Self(), [&] { return holder->IsPaper(); });
    WaitUntil("the holder has paper", [&] { return !holder->IsCalling(); });
    return true;
}

void Hotelier::GoTo(Object& place, const std::function<bool()>& until) {
    const auto isOver = [&] { return !place.ActiveInHierarchy() || (until && until()); };
    do {
        WaitUntil("the avatar may move", [] { return !IsHeldUp(); });
        if (isOver()) return;
        WalkTo(bot, place, {.until = [&] { return IsHeldUp() || isOver(); }});
    } while (IsHeldUp());
}

void Hotelier::Wait(float seconds) {
    const double end = bot.Seconds() + seconds;
    while (bot.Seconds() < end) {
        ClearScreen();
        bot.Step(6);
    }
}

void Hotelier::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    const double start = bot.Seconds();
    while (!condition()) {
        if (bot.Seconds() - start > kPatience) bot.Fail(fmt::format("waited in vain until {}", what));
        ClearScreen();
        bot.Step();
    }
}

void Hotelier::ClearScreen() {
    while (IsHeldUp() && (DismissInterstitial(bot) || ClosePanel())) bot.Step();
}

bool Hotelier::ClosePanel() {
    const auto tap = [this](const Ref<engine::Button>& button) {
        // Buttons move while their panel comes in.
        bot.Wait(0.4f);
        if (CanTap(*button)) TapButton(bot, button);
        return true;
    };
    for (const auto& button : TappableButtons()) {
        if (std::ranges::count(kWaysOut, button->Self().name) > 0) return tap(button);
    }
    return false;
}

}  // namespace playtest
