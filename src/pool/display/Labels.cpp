/*
 * Shows cash and gems as text. Each label draws the current balance as soon as it is enabled, then
 * uses the same function for updates from the bus, so changes made while it was hidden are not
 * missed.
 */
#include "pool/display/Labels.h"

#include "engine/ui/Text.h"
#include "foundation/ui/ShortAmount.h"
#include "pool/Keys.h"
#include "pool/state/GameManager.h"

namespace pool {

void UIMoney::OnEnable() {
    const auto show = [text = FindPart<engine::Text>(*this)](int amount) {
        text->Set(foundation::ShortAmount(amount, foundation::AmountStyle::TenthsKThenM));
    };
    show(GameManager::Instance()->collectedMoney);
    bus::ListenWhileEnabled(keys::UpdateMoney, this, show);
}

void UIGem::OnEnable() {
    const auto show = [text = FindPart<engine::Text>(*this)](int amount) { text->Set(amount); };
    show(GameManager::Instance()->collectedGem);
    bus::ListenWhileEnabled(keys::UpdateGem, this, show);
}

}  // namespace pool
