/*
 * Hides a marker's arrow and ring while the player is in its trigger, and retires the marker in
 * two steps. Done only raises a flag; the next update deactivates the object, and OnDisable then
 * takes it off the manager's list.
 */
#include "foundation/guidance/DestinationArrowCtrl.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"

namespace foundation {

void DestinationArrowCtrl::SetIdToutorial(int style) {
    idToutorial = style;
    Show(true);
}

void DestinationArrowCtrl::OnEnable() {
    // A reused marker still carries the flag of its last showing and would vanish at its first
    // update.
    isDone = false;
    Show(true);
    bus::ListenWhileEnabled(keys::DestinationArrowDone, this, &DestinationArrowCtrl::Done);
}

void DestinationArrowCtrl::OnDisable() {
    // Its next user may not want it registered.
    if (const auto manager = DestinationArrowManager::Existing()) {
        std::erase(manager->destinationArrowCtrls, engine::Ref<DestinationArrowCtrl>(this));
    }
}

void DestinationArrowCtrl::OnUpdate() {
    if (isDone) Self().SetActive(false);
}

void DestinationArrowCtrl::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(tags::kPlayer)) Show(false);
}

void DestinationArrowCtrl::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(tags::kPlayer)) Show(true);
}

void DestinationArrowCtrl::Show(bool shown) {
    if (arrow) arrow->SetActive(shown);
    for (int style = 0; style < std::ssize(potisions); ++style) {
        potisions[style]->SetActive(shown && style == idToutorial);
    }
}

void DestinationArrowManager::CloseDestinationArrowCtrl() {
    // The list is emptied before the markers finish, so each one's later OnDisable finds nothing
    // left to erase.
    for (const auto& marker : std::exchange(destinationArrowCtrls, {})) marker->Done();
}

}  // namespace foundation
