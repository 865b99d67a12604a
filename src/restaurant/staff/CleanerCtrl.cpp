/*
 * Sends a cleaner from its waiting place to tables that need it, and lets its Clean component work
 * there. OnUpdate looks for a table while it has none, and turns arrival into cleaning or idling.
 * Cleaning has no end of its own here: it lasts until DeductRoom is called for that table. Changes
 * of state go through Enter, which keeps the animator and Clean in step with it.
 */
#include "restaurant/staff/CleanerCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/dining/CleanIndicator.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

namespace {

/// It begins to mop this far from the marker, without waiting to stand still.
constexpr float kReach = 2;

}  // namespace

void CleanerCtrl::OnFindReferences() {
    agent = Self().Require<engine::NavAgent>();
    clean = Self().Require<Clean>();
    animator = FindPart<Animator>(*this);
    eatAreaCtrl = Self().GetInParents<EatAreaCtrl>();
}

void CleanerCtrl::SaveState() const { Writer().SaveStateCleaner(id, eatAreaCtrl->id, IsUnlock(), PriceLeft(), level); }

int CleanerCtrl::FullPrice() const { return RowOf(RestaurantProfile::Load().cleanerSOs.at(id).level, level).price; }

void CleanerCtrl::OnUpdate() {
    // Asked on the way back too, so a cleaner that has just been released can turn round for the
    // next table.
    if (!eatTime) FindRoom();
    if (state == State::GoToClean && engine::Distance(Position(), agent->Destination()) < kReach)
        Enter(State::Cleaning);
    if (state == State::GoToWaitPoint && agent->Arrived()) {
        Self().SetRotation(waitPoint->Rotation());
        Enter(State::Idling);
    }
}

void CleanerCtrl::FindRoom() {
    eatTime = eatAreaCtrl->FindEatTimeToSendCleaner();
    if (!eatTime) return;
    agent->SetDestination(eatTime->cleanIndicator->Position());
    Enter(State::GoToClean);
}

void CleanerCtrl::GoToWaitPoint() {
    agent->SetDestination(waitPoint->Position());
    Enter(State::GoToWaitPoint);
}

bool CleanerCtrl::DeductRoom(const EatTime& table) {
    // Compares identity, so a call about another table leaves this cleaner at its work.
    if (eatTime.Get() != &table) return false;
    eatTime = nullptr;
    GoToWaitPoint();
    return true;
}

void CleanerCtrl::Enter(State next) {
    state = next;
    animator->SetBool("Walk", state == State::GoToClean || state == State::GoToWaitPoint);
    animator->SetBool("Clean", state == State::Cleaning);
    clean->stopSpend = state != State::Cleaning;
}

}  // namespace restaurant
