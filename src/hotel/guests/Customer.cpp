/*
 * Drives one guest's stay as a chain of routines: walk to the bed, sleep, perhaps the toilet, then
 * the exit. Both guests of a couple run the same `Stay`, and `isTolet` decides who visits the
 * toilet and who waits. They don't signal each other directly: the one waiting watches the
 * partner's position and `reachExitPoint`. Triggers on the way handle the toilet charge and tell
 * the couple who has reached the exit.
 */
#include "hotel/guests/Customer.h"

#include <algorithm>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/guidance/ItemRoot.h"
#include "hotel/guests/Multiple.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/toilets/ToiletController.h"

namespace hotel {
namespace {

using engine::Until;

/// How often a sleeper notices an intruder.
constexpr float kAngerCheckSeconds = 0.5f;
/// The woman gets up when the man is this near, just before he turns to the exit.
constexpr float kGetUpDistance = 3.5f;
constexpr float kTurnDistance = 3.0f;

}  // namespace

// While the couple moves as one, the guest's own agent and collider are off, so it neither steers
// itself nor sets off triggers. `GotoRoom` turns them on again and relies on the `agent` found
// here.
void Customer::JoinCouple(Multiple& couple) {
    multiple = couple;
    agent = Self().Require<engine::NavAgent>();
    agent->SetEnabled(false);
    Self().Require<Collider>().SetEnabled(false);
}

void Customer::SetWalking(bool walking) { anim->SetBool("Walk", walking); }

void Customer::GotoRoom(RoomCtrl& room, Object& bedPoint, bool usesToilet) {
    roomManager = room;
    isTolet = usesToilet;
    agent->SetEnabled(true);
    Self().Require<Collider>().SetEnabled(true);
    Start(Stay(bedPoint));
}

// The place is passed as a Ref by value because the routine outlives the call that started it; a
// reference parameter could dangle after the first wait.
Routine Customer::Stay(Ref<Object> bedPoint) {
    co_await WalkTo(bedPoint);
    co_await BedTime();

    const Ref<ToiletController> toilet = roomManager->zoneCtrl->toiletController;
    // An angry guest goes straight to the exit, as does one whose zone has no open toilet or no
    // free waiting place.
    if (!isAngry && toilet && toilet->IsOpened() && toilet->GetWaitingPoint()) {
        if (isTolet) {
            co_await VisitToilet();
            co_await FetchPartner();
        } else {
            co_await WaitForPartner();
        }
    }
    co_await WalkTo(multiple->exitPoint);
}

Routine Customer::BedTime() {
    roomManager->EnterRoom();
    anim->SetBool("ToBed", true);
    ChangeFace(Face::Sleep);
    // Sleeps in short steps so that an intruder can wake the guest early. The default 8 seconds
    // make 16 checks, and a last step shorter than half a second waits just what is left.
    // `isAngry` is never reset, so it still holds in `Stay` after the intruder has left.
    for (float left = bedAndToiletTime; left > 0 && !isAngry; left -= kAngerCheckSeconds) {
        co_await engine::Seconds(std::min(left, kAngerCheckSeconds));
        isAngry = roomManager->isGoOut;
    }
    anim->SetBool("ToBed", false);
    ChangeFace(isAngry ? Face::Angry : Face::WakeUp);
    SetShown(angryEmoji, isAngry);
    roomManager->ExitRoom();
}

Routine Customer::VisitToilet() {
    const Ref<ToiletController> toilet = roomManager->zoneCtrl->toiletController;
    const Ref<foundation::WaitingPoint> place = toilet->GetWaitingPoint();
    const auto isAvailable = [toilet] { return static_cast<bool>(toilet->GetToiletAvailable()); };
    gotoToilet = true;

    place->isFill = true;
    SetOffFor(place->Position());
    // A toilet that becomes free on the way ends the walk to the waiting place early. The place
    // stays marked as filled until then, so that others can see it is taken.
    co_await Until([&] { return agent->Arrived() || isAvailable(); });
    if (agent->Arrived()) StandAt(place->Self());
    co_await Until(isAvailable);
    place->isFill = false;

    // Nothing is awaited between the check and `Reserve`, so no other guest's routine can take the
    // point in between. It is reserved before the walk and not on arrival.
    const Ref<ToiletPoint> point = toilet->GetToiletAvailable();
    point->Reserve();
    co_await WalkTo(point->Self());
    anim->SetFloat("pee", 1);
    co_await engine::Seconds(bedAndToiletTime);
    anim->SetFloat("pee", 0);
    point->Release();
}

Routine Customer::FetchPartner() {
    if (const auto item = FindPart<foundation::ItemRoot>(*this)) {
        item->Self().SetActive(true);
        anim->SetFloat("WalkBlend", 1);
    }
    SetOffFor(Partner().Position());
    co_await Until([this] { return agent->RemainingDistance() <= kTurnDistance; });
}

Routine Customer::WaitForPartner() {
    const Ref<foundation::WaitingPoint> seat = LobbyManager::Instance()->GetSittingPointAvailable();
    const Ref<Object> place = seat ? seat->Self() : *roomManager->waitPoint;
    const Ref<Customer> partner = Partner();

    SetOffFor(place->Position());
    // The partner may leave without coming by, for instance when only he was angry. Watching
    // `reachExitPoint` here and below keeps this wait from lasting forever.
    co_await Until([&] { return agent->Arrived() || partner->reachExitPoint; });
    if (agent->Arrived()) {
        StandAt(*place);
        if (seat) anim->SetTrigger("isSitting");
        // Keeps the two sitting triggers in separate frames, even if the partner is already near.
        co_await engine::NextFrame();
        co_await Until([&] {
            return partner->reachExitPoint || engine::Distance(Position(), partner->Position()) < kGetUpDistance;
        });
        if (seat) anim->SetTrigger("stopSitting");
    }
    if (seat) seat->isFill = false;
}

Routine Customer::WalkTo(Ref<Object> place) {
    SetOffFor(place->Position());
    co_await Until([this] { return agent->Arrived(); });
    StandAt(*place);
}

void Customer::SetOffFor(Vec3 point) {
    agent->SetDestination(point);
    SetWalking(true);
}

void Customer::StandAt(const Object& place) {
    SetWalking(false);
    Self().SetRotation(place.Rotation());
}

void Customer::OnTriggerEnter(Collider& other) {
    // The exchange clears `gotoToilet` at the first toilet area entered, whether or not `timeBed`
    // allows the charge, so one visit is charged at most once.
    if (other.HasTag(tags::kToilet) && std::exchange(gotoToilet, false) && multiple->timeBed == 0) {
        roomManager->zoneCtrl->toiletController->Charge(Position());
    }
    // Entering the exit again counts for nothing: the exchange lets each guest report to the
    // couple once.
    if (other.HasTag(tags::kExit) && !std::exchange(reachExitPoint, true)) multiple->AddReachExitPoint();
}

void Customer::ChangeFace(Face face) const {
    if (changeFace) changeFace(face);
}

// The toilet user must be first in `customers` and the other second; `at` throws if the couple
// isn't complete.
Customer& Customer::Partner() const { return *multiple->customers.at(isTolet ? 1 : 0); }

}  // namespace hotel
