/*
 * Leads a couple through its visit as a chain of routines, each of which claims a place, sends the
 * guests there, awaits their arrival and waits out the stay. The facilities' managers start the
 * next stage from their queues. Both guests stay together up to the sunbed, then swimmer and
 * bather follow separate routines and meet again at the sauna's wait point. Where no place is
 * free, they go home instead, and the couple is destroyed when both have reached the exit.
 */
#include "pool/guests/GuestCouple.h"

#include "pool/cash/Pile.h"
#include "pool/facilities/ChangingRooms.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/guests/Guest.h"

namespace pool {
namespace {

using engine::Seconds;
using Gait = Guest::Gait;
using Idle = Guest::Idle;

}  // namespace

// The queue must not be empty. It holds references, so the couple outlives its entry.
GuestCouple& PopHead(CoupleQueue& queue) {
    GuestCouple& head = *queue.front();
    queue.erase(queue.begin());
    return head;
}

// Goes from front to back, so that the couple nearest the head gets the first free point. One that
// finds none stays where it is.
void MoveUp(const CoupleQueue& queue, const Points& points) {
    for (const auto& couple : queue) {
        if (const auto point = FirstFree(points)) couple->QueueAt(*point);
    }
}

// Leaves the guests' heading alone: a couple that moves up is still bound for the same stop, but
// has to arrive again before it counts as there.
void GuestCouple::QueueAt(PointController& point) {
    Claim(waitPoint, point);
    swimmer->TakePlace(point.Self().Child(0));
    bather->TakePlace(point.Self().Child(1));
}

void GuestCouple::GoToDesk(PointController& point) {
    Head(Stop::DeskWaitPoint);
    QueueAt(point);
}

void GuestCouple::GoToRCCWaitPoint(PointController& point) {
    Head(Stop::RCCWaitPoint);
    QueueAt(point);
}

void GuestCouple::LeaveQueue() { Vacate(waitPoint); }

void GuestCouple::Head(Stop stop) { swimmer->heading = bather->heading = stop; }

Routine GuestCouple::Arrival(bool (GuestCouple::*test)() const) {
    co_await engine::Until([this, test] { return (this->*test)(); });
}

void GuestCouple::SetPose(float idle, float gait) {
    swimmer->SetPose(idle, gait);
    bather->SetPose(idle, gait);
}

void GuestCouple::Pay(MoneyManager& pile) const {
    pile.Collect(swimmer->Position());
    pile.Collect(bather->Position());
}

void GuestCouple::ExitHotel() {
    swimmer->ExitHotel();
    bather->ExitHotel();
}

Routine GuestCouple::Change(Ref<RCCRoomController> room) {
    LeaveQueue();
    // Taken before the walk, so that RCCManager doesn't send another couple to the same room.
    room->isFilled = true;
    Head(Stop::RCCRoom);
    swimmer->TakePlace(*room->points[0]);
    bather->TakePlace(*room->points[1]);
    co_await Arrival(&GuestCouple::CheckArrivedRCCRoom);

    room->isChanging = true;
    room->moneyManagers[0]->Collect(swimmer->Position());
    room->moneyManagers[1]->Collect(bather->Position());
    SetPose(Idle::kChanging, Gait::kWalking);
    for (const auto& guest : {swimmer, bather}) {
        if (guest->changeClothes) guest->changeClothes();
    }
    co_await Seconds(PoolTimings::Load().rccTime);

    // The room is free again even if the pool has no place and the couple goes home.
    room->isFilled = room->isChanging = false;
    SetPose(Idle::kStanding, Gait::kWalking);
    const auto pool = PoolManager::Instance();
    const auto point = pool->GetAvailableWaitPoint(pool->waitPointController);
    if (!point) co_return ExitHotel();
    Head(Stop::PoolWaitPoint);
    QueueAt(*point);
    co_await Arrival(&GuestCouple::CheckArrivedPoolWaitPoint);

    // Queued only on arrival, because PoolManager doesn't check whether the head has arrived.
    pool->waitCouples.emplace_back(this);
    reachedPool.Emit();
}

Routine GuestCouple::Sunbathe(Ref<SeaSeat> seat) {
    LeaveQueue();
    // The couple stays at the head of the pool's queue while it walks to the shelf. This flag
    // keeps PoolManager::OnUpdate from sending it a second time.
    hasSeaSeat = seat->isFilled = true;
    const auto pool = PoolManager::Instance();
    const auto shelf = pool->towelShelf;
    Head(Stop::TowelPoint);
    // Both go to the same point, one to each side of it, so that they don't push each other off
    // it.
    swimmer->GoTo(*shelf->receivePoint, -kElbowRoom);
    bather->GoTo(*shelf->receivePoint, kElbowRoom);
    co_await Arrival(&GuestCouple::CheckArrivedTowelPoint);

    // One towel of the stock does for both.
    --shelf->towelAmountRemaining;
    // This is still the head, since couples behind it are not sent before it is gone. The stock
    // has dropped by now, so with a last towel, 1 has become 0 and the next couple waits for a
    // refill.
    PopHead(pool->waitCouples);
    swimmer->TakeTowel(*shelf->givePoint, shelf->towelPrefab);
    bather->TakeTowel(*shelf->givePoint, shelf->towelPrefab);
    SetPose(Idle::kStanding, Gait::kCarrying);
    Head(Stop::Sunbed);
    swimmer->TakePlace(*seat->seaSeatPoints[0]);
    bather->TakePlace(*seat->seaSeatPoints[1]);
    co_await Arrival(&GuestCouple::CheckArrivedSunbed);

    seat->SunbedTime();
    swimmer->DropTowel();
    bather->DropTowel();
    SetPose(Idle::kLying, Gait::kWalking);
    co_await Seconds(PoolTimings::Load().sunbedTime);

    seat->Dirty();
    SetPose(Idle::kStanding, Gait::kWalking);
    leftSunbed.Emit();
    // From here the two routines run side by side, each moving only its own guest. `waitPoint` now
    // serves the bather, while the swimmer's lane lives in GoToSwim.
    Start(GoToSwim());
    Start(GoToMudBathWaitPoint());
}

Routine GuestCouple::GoToSwim() {
    const auto pool = PoolManager::Instance();
    const auto lane = pool->GetAvailableWaitPoint(pool->swimWaitPointController);
    if (!lane) co_return swimmer->ExitHotel();
    lane->isFill = true;
    swimmer->heading = Stop::Swim;
    swimmer->GoTo(lane->Self().Child(0));
    co_await Arrival(&GuestCouple::CheckArrivedSwim);

    swimmer->Swim(lane->Self().Child(1));
    // Counts from the jump, so the time includes the way across.
    co_await Seconds(PoolTimings::Load().swimmingTime);

    // Back the way it came, so that it doesn't walk on the water.
    swimmer->GoTo(lane->Self().Child(0));
    // The same test serves again, since the heading is still Stop::Swim and only the destination
    // has changed.
    co_await Arrival(&GuestCouple::CheckArrivedSwim);
    swimmer->ExitSwim();
    // Freed only when the swimmer is out, so that the next one doesn't jump in on top of it.
    lane->isFill = false;
    co_await GoToSaunaWaitPoint(swimmer);
}

Routine GuestCouple::GoToMudBathWaitPoint() {
    const auto baths = MudBathManager::Instance();
    Claim(waitPoint, baths->GetAvailableWaitPoint());
    if (!waitPoint) co_return bather->ExitHotel();
    bather->heading = Stop::MudBathWaitPoint;
    // The point itself and not a child, since only one guest waits here.
    bather->TakePlace(waitPoint->Self());
    co_await Arrival(&GuestCouple::CheckArrivedMudBathWaitPoint);
    baths->waitCouples.emplace_back(this);
}

Routine GuestCouple::Bathe(Ref<MudBath> bath) {
    LeaveQueue();
    bath->isFilled = true;
    bather->heading = Stop::MudBath;
    bather->TakePlace(*bath->mudPoint);
    co_await Arrival(&GuestCouple::CheckArrivedMudBath);

    bath->MudBathTime();
    bather->SetPose(Idle::kBathing);
    co_await Seconds(mudBathTime);

    bath->Dirty();
    leftMudBath.Emit();
    bather->SetPose(Idle::kStanding);
    // The bather goes on by itself; the swimmer may come to the sauna before or after it.
    co_await GoToSaunaWaitPoint(bather);
}

Routine GuestCouple::GoToSaunaWaitPoint(Ref<Guest> guest) {
    const auto saunas = SaunaMananger::Instance();
    // Whichever guest comes first claims the point for both, and the second finds it set. If the
    // first found none and left, the second may still claim one; OnUpdate sends it home once its
    // partner has reached the exit.
    if (!saunaWaitPoint) Claim(saunaWaitPoint, PoolManager::Instance()->GetAvailableWaitPoint(saunas->waitPoints));
    if (!saunaWaitPoint) co_return guest->ExitHotel();
    guest->heading = Stop::SaunaWaitPoint;
    guest->TakePlace(saunaWaitPoint->Self().Child(guest == swimmer ? 0 : 1));
    co_await engine::Until([guest] { return guest->HasArrivedAt(Stop::SaunaWaitPoint); });

    // ExitHotel doesn't change the heading, so a guest sent home on its way here passes the test
    // above when it reaches the exit. It must not count as waiting.
    if (guest->IsLeaving()) co_return;
    guest->SetPose(Idle::kWaiting);
    // The second arrival queues the couple, so it enters the queue once and only when both are
    // there.
    if (++waitingForSauna == 2) saunas->waitCouples.emplace_back(this);
}

Routine GuestCouple::Sweat(Ref<SaunaRoomController> room) {
    Vacate(saunaWaitPoint);
    room->Reserve();
    SetPose(Idle::kStanding, Gait::kWalking);
    Head(Stop::SaunaRoom);
    swimmer->TakePlace(*room->points[0]);
    bather->TakePlace(*room->points[1]);
    co_await Arrival(&GuestCouple::CheckArrivedSaunaRoom);

    room->SaunaTime();
    SetPose(Idle::kSweating, Gait::kWalking);
    Pay(*room->moneyManager);
    co_await Seconds(saunaTime);

    // Before ExitHotel, as it also lifts the barrier across the door.
    room->Dirty();
    ExitHotel();
}

void GuestCouple::OnUpdate() {
    const bool swimmerGone = swimmer->CheckArrivedExitPoint();
    const bool batherGone = bather->CheckArrivedExitPoint();
    // The first to reach the exit stays there until the other comes, since both share this
    // object's life.
    if (swimmerGone && batherGone) return Self().Destroy();
    // Nobody waits for a partner who has gone home.
    if (saunaWaitPoint && (swimmerGone || batherGone)) {
        // Gives the point back for another couple. Sending both home is harmless for the one
        // already there, which gets the same destination again.
        Vacate(saunaWaitPoint);
        ExitHotel();
    }
}

}  // namespace pool
