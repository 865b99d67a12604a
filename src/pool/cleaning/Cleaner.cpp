/*
 * Steers a cleaner towards whichever sunbed or mud bath has been dirty longest, and to its wait
 * point when there is none. Each update keeps the current target while it is dirty and looks for
 * another once it is not. The cleaning itself happens on the target's Indicator.
 */
#include "pool/cleaning/Cleaner.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/storage/Prefs.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/guests/GuestBase.h"

namespace pool {
namespace {

constexpr char kHired[] = "CleanerPool";

}  // namespace

void CleanController::OnFindReferences() {
    animator = FindPart<Animator>(*this);
    agent = Self().Require<engine::NavAgent>();
}

void CleanController::OnUpdate() {
    animator->SetBool("idle", glm::length(agent->Velocity()) >= 0.01f);
    // With neither flag set there is no job to look for, and waitPoint, which may be empty, is not
    // touched.
    if (!isSeaSeat && !isMudBath) return;
    if (!target || !target->IsDirty()) TakeNextJob();
    TurnOnArrival(*agent,
                  target ? engine::LookRotation(engine::Flat(target->Position() - Position())) : waitPoint->Rotation());
}

void CleanController::TakeNextJob() {
    const auto seat = isSeaSeat ? PoolManager::Instance()->GetDirtySeaSeat() : nullptr;
    const auto bath = isMudBath ? MudBathManager::Instance()->GetDirtyMudBath() : nullptr;
    // The smaller frame number wins and a tie goes to the seat: a seat dirty since 100 beats a
    // bath dirty since 120.
    const bool takesSeat = seat && (!bath || seat->DirtySince() <= bath->DirtySince());
    target = takesSeat ? seat : bath;
    animator->SetFloat("clean", takesSeat ? 1.0f : bath ? 2.0f : 0.0f);
    agent->SetDestination(target ? target->indicator->Position() : waitPoint->Position());
}

void CleanerBase::Restore() {
    if (engine::Prefs::GetInt(kHired) == 1) FindPart<CleanController>(*this)->Self().SetActive(true);
}

void CleanerBase::SaveData() const {
    if (FindPart<CleanController>(*this)->Self().ActiveSelf()) engine::Prefs::SetInt(kHired, 1);
}

}  // namespace pool
