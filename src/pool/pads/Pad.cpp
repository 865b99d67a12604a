/*
 * Keeps a pad's remaining price and completes it, by cash or by ad. Cash arrives in ticks through
 * ReduceMoney, and the last one calls Complete. An AdPad has no price: it fills an image while the
 * player rests on it, then asks for an ad and emits `rewarded`.
 */
#include "pool/pads/Pad.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Tags.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/ShortAmount.h"
#include "online/Analytics.h"
#include "pool/state/GameManager.h"

namespace pool {

void Pad::SetPurchaseAmount(int full, int left) {
    fullPrice = full;
    purchaseAmount = left;
    if (purchaseAmountText)
        purchaseAmountText->Set(foundation::ShortAmount(left, foundation::AmountStyle::TenthsLowerK));
    // With 250 left of 1000 the image is three quarters full. The full price must not be 0 here,
    // as it is the divisor.
    if (fill) fill->fillAmount = engine::Clamp01(1 - static_cast<float>(left) / static_cast<float>(full));
}

void Pad::RestorePrice(int full, int stored) { SetPurchaseAmount(full, stored == 0 ? full : stored); }

void Pad::SavePurchaseAmount(int amount) const { engine::Prefs::SetInt(dataKey, amount); }

void Pad::ReduceMoney(int amount) {
    // Judged before the subtraction. With a limit of 1, the tick that finds 1 left completes the
    // pad; with 0, that tick only brings the price to 0 and the next one completes it.
    const bool isLast = purchaseAmount <= lastTickAt;
    SetPurchaseAmount(fullPrice, purchaseAmount - amount);
    if (isLast) Complete();
}

void Pad::Complete() {
    Self().SetActive(false);
    // Listeners run before the save, so what they unlock is saved with it.
    paid.Emit();
    GameManager::Instance()->SaveData();
}

void AdPad::OnTriggerStay(Collider& other) {
    // The swap comes last in the condition, so a step with the screen touched doesn't use up the
    // visit.
    if (!other.HasTag(tags::kPlayer) || engine::Input::PointerHeld() || std::exchange(hasFilled, true)) return;
    motion.Kill();
    motion = Play(engine::tween::FillAmount(fillAmount, 1, 1).OnComplete([this] {
        foundation::ShowRewardedAd(*this, [this] {
            online::LogEvent("reward_pool");
            rewarded.Emit();
        });
    }));
}

void AdPad::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    hasFilled = false;
    motion.Kill();
    motion = Play(engine::tween::FillAmount(fillAmount, 0, 0.5f));
}

// A pad that is hidden underfoot gets no exit.
void AdPad::OnDisable() {
    hasFilled = false;
    motion.Kill();
    if (fillAmount) fillAmount->fillAmount = 0;
}

}  // namespace pool
