/*
 * Moves hired carriers between a dispenser, a customer and a resting place. Each frame the
 * destination is chosen afresh from the load and the current customer, and subclasses only say who
 * the customer is and where surplus goes. The items themselves change hands in the triggers at
 * those places.
 */
#include "pool/carrying/Carriers.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/timing/Time.h"
#include "pool/carrying/Dispenser.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/guests/GuestBase.h"

namespace pool {
namespace {

constexpr float kPauseAtDispenser = 4;

}  // namespace

void Carrier::OnFindReferences() {
    anim = FindPart<Animator>(*this);
    agent = Self().Require<engine::NavAgent>();
    loaderHold = FindPart<PlayerHold>(*this);
    // Keeps it from picking up another kind when it walks through a different dispenser.
    loaderHold->onlyKind = dispenser->kind;
}

const Object& Carrier::NextPlace() {
    const auto customer = Customer();
    const bool isEmpty = loaderHold->HoldAmount() == 0;
    // Loading starts empty and lasts until the stack is full, or the customer is gone. With room
    // for 3, it stays at the dispenser with 1 or 2 items, but doesn't turn back when a delivery
    // leaves it with 2.
    isLoading = customer && !loaderHold->IsFull() && (isEmpty || isLoading);
    if (!customer) return isEmpty ? *waitPoint : PlaceForSurplus();
    return isLoading ? dispenser->Self() : customer->Self();
}

void Carrier::OnUpdate() {
    anim->SetBool("HasBoxes", loaderHold->HoldAmount() > 0);
    if (delay > 0) {
        delay -= engine::Time::Delta();
        return;
    }

    const Object& place = NextPlace();
    agent->SetDestination(place.Position());
    anim->SetFloat("Speed", agent->Arrived() ? 0.0f : 1.0f);
    if (!agent->Arrived()) {
        hasPaused = false;
    } else if (isLoading && !std::exchange(hasPaused, true)) {
        delay = kPauseAtDispenser;
    } else if (&place == waitPoint.Get()) {
        TurnOnArrival(*agent, place.Rotation());
    }
}

Ref<ReceiveEndingPointController> LoaderPoolController::Customer() const {
    const auto receiver = PoolManager::Instance()->towelShelf->receiveEndingPointController;
    return receiver->IsFilled() ? nullptr : receiver;
}

const Object& LoaderPoolController::PlaceForSurplus() const { return trashBin->Self(); }

Ref<ReceiveEndingPointController> LoaderSaunaController::Customer() const {
    const auto room = SaunaMananger::Instance()->GetDirtySaunaRoom();
    return room ? room->receiveEndingPointController : nullptr;
}

}  // namespace pool
