/*
 * Shows the state of a tub and sends the first waiting guest to a free one, at most one a step.
 */
#include "pool/facilities/MudBaths.h"

#include "engine/animation/Animator.h"

namespace pool {

void MudBath::OnDirtChanged() {
    SetShown({mudCylinder, tap}, false);
    SetShown(dirt, IsDirty());
    if (animator) animator->SetBool("isDirty", IsDirty());
}

Ref<PointController> MudBathManager::GetAvailableWaitPoint() const {
    return !opened || opened->ActiveSelf() ? FirstFree(waitPointController) : nullptr;
}

// No arrival check: GuestCouple::GoToMudBathWaitPoint queues a guest only after it has arrived.
void MudBathManager::OnUpdate() {
    if (waitCouples.empty() || isAngryCus) return;
    if (const auto bath = GetAvailableMudBath()) PopHead(waitCouples).GoToMudBath(*bath);
}

}  // namespace pool
