#include "meta/offers/Shop.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/RunningMode.h"

namespace meta {

void UIRewardPopup::SetText(int amount) const { textAddCashAmount->Set(fmt::format("+{}", amount)); }

void UiShop::GiveRW(const IAPAmountRW& pack) const {
    Present({.cash = pack.cash, .gems = pack.gem});
    uiRewardPopup->SetText(pack.cash);
    uiRewardPopup->Open();
}

bool ButtonChangeGemToCash::IsAffordable() const {
    return foundation::RunningMode::Current()->Gems() >= rate.gemAmount;
}

void ButtonChangeGemToCash::OnUpdate() { button->SetInteractable(IsAffordable()); }

void ButtonChangeGemToCash::OnClick() {
    if (IsAffordable()) Present({.cash = rate.cashAmount, .gems = -rate.gemAmount});
}

void SkinChangeByTime::OnFirstFrame() {
    // The first change is made at once but without the shrinking, which would open the panel on empty stands.
    currentImageIndex = (currentImageIndex + 1) % imageForChanges.size();
    for (size_t i = 0; i < skinImages.size(); ++i) skinImages[i]->sprite = imageForChanges[currentImageIndex].at(i);
}

// Each time the panel opens, its figures stand in full and the next change is a whole round away: one that was
// shrinking when the panel closed would otherwise open it on empty stands.
void SkinChangeByTime::OnEnable() {
    constexpr float kSecondsPerSet = 7;
    KillTweens();
    for (const auto& image : skinImages) image->Self().SetLocalScale(1);
    InvokeRepeating("Change", kSecondsPerSet, kSecondsPerSet, &SkinChangeByTime::Change);
}

void SkinChangeByTime::OnDisable() { CancelInvoke("Change"); }

void SkinChangeByTime::Change() {
    using engine::Ease;
    currentImageIndex = (currentImageIndex + 1) % imageForChanges.size();
    for (size_t i = 0; i < skinImages.size(); ++i) {
        Object& picture = skinImages[i]->Self();
        Play(engine::tween::Scale(picture, 0.0f, 1)
                 .WithEase(Ease::InBack)
                 .Then([this, i] { skinImages[i]->sprite = imageForChanges[currentImageIndex].at(i); })
                 .Then(engine::tween::Scale(picture, 1.0f, 1).WithEase(Ease::OutBack)));
    }
}

}  // namespace meta
