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
    constexpr float kSecondsPerSet = 7;
    InvokeRepeating("Change", 0, kSecondsPerSet, &SkinChangeByTime::Change);
}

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
