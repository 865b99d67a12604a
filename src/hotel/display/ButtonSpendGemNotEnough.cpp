/*
 * Checks the gem balance each frame for the button's look and again at the click, which then sells
 * or opens the offer.
 */
#include "hotel/display/ButtonSpendGemNotEnough.h"

#include "engine/ui/Rect.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"

namespace hotel {

bool ButtonSpendGemNotEnough::IsAffordable() const { return GameManager::Instance()->collectedGem >= gemAmount; }

void ButtonSpendGemNotEnough::OnUpdate() { Self().Require<engine::Rect>().greyed = !IsAffordable(); }

void ButtonSpendGemNotEnough::OnClick() {
    using foundation::PopupManager;
    if (!IsAffordable()) {
        PopupManager::Show(&PopupManager::uiGemOfferManager);
        return;
    }
    const SaveBatch batch(Writer());
    // An unset `spend` sells nothing and takes no gems. The batch spans both calls.
    if (spend && spend()) GameManager::Instance()->LessGem(gemAmount);
}

}  // namespace hotel
