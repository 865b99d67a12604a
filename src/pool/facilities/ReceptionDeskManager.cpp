/*
 * Checks in the couple at the head of the desk's line while somebody stands in the trigger. Time
 * adds up to kReceptionTime, then the couple pays, joins the line for the changing rooms, and the
 * others move up.
 */
#include "pool/facilities/ReceptionDeskManager.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "foundation/core/Tags.h"
#include "pool/facilities/ChangingRooms.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/state/AudioManagerPool.h"

namespace pool {

void ReceptionDeskManager::OnTriggerStay(Collider& other) {
    const bool isPlayer = other.HasTag(tags::kPlayer);
    if (!isPlayer && !other.HasTag(tags::kReceptionist)) return;
    const CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    const auto next = RCCManager::Instance()->GetAvailableWaitPoint();
    // No time counts until the couple has a place to go on to, so CheckIn gets a free point.
    if (queue.empty() || !queue.front()->CheckArrivedDeskWaitPoint() || !next) return;

    // Each figure in the trigger adds its own time: two of them finish the 3 seconds in 1.5.
    timer += engine::Time::Delta();
    if (engine::Time::Reached(timer, kReceptionTime)) {
        timer = 0;
        if (isPlayer) AudioManagerPool::Play(Sound::AttendCustomer);
        CheckIn(*next);
    }
    indicatorKey->fillAmount = timer / kReceptionTime;
}

void ReceptionDeskManager::CheckIn(PointController& next) {
    for (const auto& animator : animators) animator->SetTrigger("isOpen");
    CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    GuestCouple& couple = PopHead(queue);
    couple.Pay(*moneyManager);
    couple.GoToRCCWaitPoint(next);
    RCCManager::Instance()->waitCouples.emplace_back(couple);
    MoveUp(queue, deskWaitingPoints);
    served.Emit(couple);
}

}  // namespace pool
