/*
 * Leads a beginner through the saved tutorial steps. Toutorial enters at the first unfinished one;
 * from there bus messages and desk signals drive the list, and each TutorialGoto method records in
 * `waiting` the step whose event may move it on. Check-ins, pile collections and cash shortages
 * that don't match `waiting` leave the list where it is. The out-of-cash hint runs beside the list
 * as a routine of its own.
 */
#include "hotel/tutorial/TutorialSteps.h"

#include <algorithm>

#include "foundation/guidance/Guidance.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/BuyPoint.h"
#include "hotel/pads/PlayerManager.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"
#include "hotel/tutorial/TutZone1.h"

namespace hotel {
namespace {

namespace guidance = foundation::guidance;
namespace panel = keys::step;

/// What the cash lesson lays on the desk's pile.
constexpr int kLessonCash = 100;

// Tests neither pointer, so HotelCtrl and its deskManager must exist before anything here calls
// it.
DeskManager& Desk() { return *HotelCtrl::Instance()->deskManager; }

}  // namespace

void TutorialSteps::OnEnable() {
    bus::ListenWhileEnabled(keys::DoingTutorialGamemanager, this, [this](int step) { Start(DoingTutorial(step)); });
    bus::ListenWhileEnabled(keys::DoneClean, this, &TutorialSteps::TutorialGotoReceptionDesk);
    bus::ListenWhileEnabled(keys::OutOfCash, this, &TutorialSteps::OnOutOfCash);
}

void TutorialSteps::OnFirstFrame() {
    Desk().checkingIn.Connect(*this, [this](Multiple&, RoomCtrl&) { OnCheckIn(); });
    Desk().moneyCollector->collected.Connect(this, &TutorialSteps::OnPileCollected);
}

// A step can come straight from the bus as a bare int, so both ends are checked: with seven
// targets, -1 and 7 give null, and so does every step of an empty list.
Ref<Object> TutorialSteps::Target(int step) const {
    return step >= 0 && step < std::ssize(toutorialObject) ? toutorialObject[step] : nullptr;
}

void TutorialSteps::Toutorial() {
    const auto& steps = Writer().userJson.toutorials;
    // The order of the saved list decides which step is next, and the record's id decides what is
    // done for it. With isDone at 1, 1, 0 the third record is taken.
    const auto next = std::ranges::find(steps, 0, &foundation::Toutorial::isDone);
    if (!isTuTorial || next == steps.end()) return;

    Desk().doingTut = true;
    const auto tour = TutZone1::Instance();
    switch (static_cast<Step>(next->id)) {
        case kWelcome:
            Start(DoingTutorial(kWelcome));
            if (tour) tour->TutFirstGuests();
            return;
        // This step ends when DoneClean arrives, which marks it done and goes on to the desk.
        case kClean:
            roomCtrl->ExitRoom();
            if (tour) tour->TutClean(*roomCtrl);
            return;
        case kGoToReceptionDesk: return TutorialGotoReceptionDesk();
        case kGoToBuyPoint: return TutorialGotoBuyPoint();
        case kGoToBuyPointRoom3: return TutorialGotoBuyPointRoom3();
        case kGoToMoneyCollector: return TutorialGotomoneyCollector();
        case kGoToBuyPointRoom3Part2: return TutorialGotoRoom3Part2();
    }
}

// The target is tested before the avatar is stopped, because FreeAvatar comes only after the
// camera's visit. The welcome alone goes on to open its dialogue from here.
Routine TutorialSteps::DoingTutorial(int step) {
    const Ref<Object> target = Target(step);
    if (!target) co_return;
    foundation::StopAvatar();
    guidance::ShowArrow(foundation::Avatar::Current()->Self(), *target)
        .SetDestination(guidance::ShowMarker(*target, step));
    co_await foundation::CameraVisit(target, 2);
    foundation::FreeAvatar();

    if (step != kWelcome) co_return;
    co_await engine::Seconds(0.5f);
    bus::Send(keys::Tutorial, panel::kWelcome);
}

void TutorialSteps::TutorialGotoReceptionDesk() {
    Writer().SaveToutorial(kClean, 1);
    waiting = kGoToReceptionDesk;
    bus::Send(keys::Tutorial, panel::kGoReceptionDesk);
}

// TutorialGotoBuyPoint moves `waiting` on, so the check-ins that follow neither save the step
// again nor repeat its dialogue.
void TutorialSteps::OnCheckIn() {
    if (waiting != kGoToReceptionDesk) return;
    Writer().SaveToutorial(kGoToReceptionDesk, 1);
    guidance::MarkersDone();
    TutorialGotoBuyPoint();
}

void TutorialSteps::TutorialGotoBuyPoint() {
    waiting = kGoToBuyPoint;
    Desk().checkin = true;
    bus::Send(keys::OpenRoom, 0, 1);
    bus::Send(keys::Tutorial, panel::kGoToBuyPoint);
    const auto tour = TutZone1::Instance();
    if (tour && Target(kGoToBuyPoint)) tour->TutAwaitPad(Target(kGoToBuyPoint)->Require<BuyPoint>());
}

void TutorialSteps::TutorialGotoBuyPointRoom3() {
    waiting = kGoToBuyPointRoom3;
    bus::Send(keys::Tutorial, panel::kGoToBuyPointRoom3);
}

void TutorialSteps::TutorialGotomoneyCollector() {
    // Set before the money is laid, so that OnPileCollected recognises the step however soon the
    // pile is taken.
    waiting = kGoToMoneyCollector;
    Desk().moneyCollector->AddMoney(Desk().Position(), kLessonCash);
    bus::Send(keys::Tutorial, panel::kGoToMoneyCollector);
}

void TutorialSteps::OnPileCollected() {
    if (waiting != kGoToMoneyCollector) return;
    guidance::MarkersDone();
    guidance::ArrowsDone();
    TutorialGotoRoom3Part2();
}

void TutorialSteps::TutorialGotoRoom3Part2() {
    waiting = kGoToBuyPointRoom3Part2;
    bus::Send(keys::OpenRoom, 0, 2);
    bus::Send(keys::Tutorial, panel::kGoToBuyPointRoom3Part2);
    if (Target(kGoToBuyPointRoom3Part2)) Start(AwaitLastPad());
}

// Watches the pad's state instead of a message, so a pad that was paid for earlier finishes the
// step too. This class clears `doingTut` and `checkin` only here, once the last pad is owned.
Routine TutorialSteps::AwaitLastPad() {
    const Ref<BuyPoint> pad = Target(kGoToBuyPointRoom3Part2)->Require<BuyPoint>();
    co_await engine::Until([pad] { return pad->IsOwned(); });
    Writer().SaveToutorial(kGoToBuyPointRoom3Part2, 1);
    guidance::MarkersDone();
    Desk().doingTut = Desk().checkin = false;
}

// Holds two independent reactions. The list moves on only if the pad in question is step 4's own
// target; the hint depends on the level alone and may start in the same call. Its handle keeps
// repeated messages from starting a second hint while one runs.
void TutorialSteps::OnOutOfCash() {
    const auto pad = PlayerManager::Instance()->Target();
    if (waiting == kGoToBuyPointRoom3 && pad && &pad->Self() == Target(kGoToBuyPointRoom3).Get()) {
        guidance::MarkersDone();
        TutorialGotomoneyCollector();
    }
    if (GameManager::Instance()->levelExp <= 1 && !cashHint.IsRunning()) cashHint = Start(TutCollectMoney());
}

Routine TutorialSteps::TutCollectMoney() {
    bus::Send(keys::CloseTutorial, panel::kGoToBuyPointRoom3Part2);
    bus::Send(keys::CloseTutorial, panel::kWelcome);
    bus::Send(keys::Tutorial, panel::kGoToMoneyCollector);
    co_await engine::Seconds(1);
    bus::Send(keys::CloseTutorial, panel::kGoToMoneyCollector);
    guidance::MarkersDone();

    // To the pile if there is something on it, and otherwise back to work.
    const Ref<MoneyCollector> pile = Desk().moneyCollector;
    // Asked after the one-second wait, so cash added or collected in the meantime counts.
    const bool hasCash = pile->SumMoney() > 0;
    const Ref<Object> place = hasCash ? Ref<Object>(pile->Self()) : Target(kWelcome);
    bus::Send(keys::Tutorial, hasCash ? panel::kGoToBuyPointRoom3Part2 : panel::kWelcome);
    // Only the way back to work can lack a place, when the list of targets is empty or its first
    // entry is unset.
    if (!place) co_return;
    const Ref<foundation::DestinationArrowCtrl> marker = guidance::ShowMarker(*place);
    co_await foundation::CameraVisit(place);
    marker->Done();
}

}  // namespace hotel
