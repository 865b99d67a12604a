#include "hotel/lobby/ItemPicker.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/Tags.h"
#include "foundation/player/Avatar.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/display/Offers.h"
#include "hotel/display/UIManager.h"

namespace hotel {
namespace {

/// Whether this is the player, with the finger lifted and no panel in the way.
bool IsRestingPlayer(const Collider& other) {
    return other.HasTag(tags::kPlayer) && !engine::Input::PointerHeld() && !foundation::Avatar::Current()->IsStopped();
}

}  // namespace

void ItemPicker::OnEnable() { Start(Expire()); }

Routine ItemPicker::Expire() {
    co_await engine::Seconds(lifeTime);
    Self().SetActive(false);
}

void ItemPicker::OnDisable() {
    if (const auto place = std::exchange(spawnPoint, nullptr)) place->isFill = false;
}

void ItemPicker::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) wasOffered = false;
}

void ItemPicker::OnTriggerStay(Collider& other) {
    if (IsRestingPlayer(other) && !std::exchange(wasOffered, true)) OpenOffer();
}

void ItemPicker::OpenOffer() {
    using foundation::PopupManager;
    if (IsBag() && PopupManager::Show(&PopupManager::uiBonusCashManager)) return;
    const auto panels = UIManager::Current();
    if (panels && panels->uiRewardPopupItem) panels->uiRewardPopupItem->Offer(*this);
}

void BuyPointPlayCasino::OnTriggerStay(Collider& other) {
    if (!IsRestingPlayer(other) || std::exchange(isFilling, true)) return;
    moving.Kill();
    moving = Play(engine::tween::LocalMove(fillAmount, point2, 1.0f).OnComplete([] { engine::Scenes::Load("Init"); }));
}

void BuyPointPlayCasino::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    isFilling = false;
    moving.Kill();
    moving = Play(engine::tween::LocalMove(fillAmount, point1, 0.5f));
}

}  // namespace hotel
