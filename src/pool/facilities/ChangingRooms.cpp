/*
 * Sends the couple at the head of the line to a free changing room, at most one a step, once it
 * has arrived at its wait point.
 */
#include "pool/facilities/ChangingRooms.h"

#include "engine/animation/Animator.h"
#include "pool/facilities/PoolManager.h"

namespace pool {

void RCCRoomController::OnUpdate() {
    for (const auto& door : animators) door->SetBool("isOpen", !isChanging);
    SetShown(planeRoof, isChanging);
}

Ref<PointController> RCCManager::GetAvailableWaitPoint() const {
    return PoolManager::Instance()->GetAvailableWaitPoint(waitPoints);
}

void RCCManager::OnUpdate() {
    if (waitCouples.empty() || !waitCouples.front()->CheckArrivedRCCWaitPoint()) return;
    const auto room = GetAvailableRoom();
    if (!room) return;
    PopHead(waitCouples).GoToRCCRoom(*room);
    // After the pop, so that the couple just sent off isn't given a place again.
    MoveUp(waitCouples, waitPoints);
}

}  // namespace pool
