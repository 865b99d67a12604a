/*
 * Empties carriers that stand in a trigger. Entering arms one throw for the player, which each
 * subclass defines, while staff are emptied whenever their isThrow is set; leaving stops a running
 * throw.
 */
#include "restaurant/carry/CircleTrash.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "foundation/core/Tags.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/carry/HumanHold.h"

namespace restaurant {

namespace {

void ThrowBoomg(HumanHold& carrier) {
    // The name matters, since DeductItemByName leaves a tower alone when the name is empty.
    if (carrier.holdCtrl->IsBoomg()) carrier.holdCtrl->DeductItemByName("BoomgBeer");
}

}  // namespace

void CircleTrash::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) throwing = true;
}

// Each worker inside is heard on every step, so any number may share the circle.
void CircleTrash::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::kPlayer)) {
        // The finger is tested first, so a held finger leaves the throw armed for a later step.
        if (!engine::Input::PointerHeld() && std::exchange(throwing, false))
            Throwing(other.Self().Require<HumanHold>());
    } else if (other.HasTag(tags::kBarman)) {
        auto& staffHold = other.Self().Require<StaffHold>();
        if (!staffHold.isThrow) return;
        ThrowBoomg(staffHold);
        // Repeated calls are harmless: Throw returns while its timer runs or the hands are empty.
        staffHold.Throw();
    }
}

void CircleTrash::OnTriggerExit(Collider& other) {
    if (auto* carrier = other.Self().Get<HumanHold>()) carrier->DonThrow();
}

void Fridge::Throwing(HumanHold& carrier) { carrier.Throw(); }

void TrashBoomgBeer::Throwing(HumanHold& carrier) { ThrowBoomg(carrier); }

}  // namespace restaurant
