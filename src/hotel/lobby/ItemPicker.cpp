/*
 * Opens a pickup's offer once per visit and switches the pickup off when its time is up; going off
 * also frees the place it lay on.
 */
#include "hotel/lobby/ItemPicker.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/display/Offers.h"
#include "hotel/display/UIManager.h"

namespace hotel {

void ItemPicker::OnEnable() { Start(Expire()); }

Routine ItemPicker::Expire() {
    co_await engine::Seconds(lifeTime);
    Self().SetActive(false);
}

void ItemPicker::OnDisable() { foundation::Vacate(spawnPoint); }

void ItemPicker::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) wasOffered = false;
}

void ItemPicker::OnTriggerStay(Collider& other) {
    // The resting test comes first, so a player who only walks through doesn't use up the visit's
    // one offer.
    if (foundation::IsRestingPlayer(other) && !std::exchange(wasOffered, true)) OpenOffer();
}

void ItemPicker::OpenOffer() {
    using foundation::PopupManager;
    if (IsBag()) {
        PopupManager::Show(&PopupManager::uiBonusCashManager);
    } else if (const auto panels = UIManager::Current(); panels && panels->uiRewardPopupItem) {
        panels->uiRewardPopupItem->SetItem(*this);
    }
}

}  // namespace hotel
