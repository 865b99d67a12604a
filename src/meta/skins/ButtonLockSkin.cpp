/*
 * Runs one unlock offer for the skin on show. A click on a gem offer pays and unlocks at once,
 * while an ad offer goes through the base class and OnReward() counts one ad at a time. Both end
 * in Unlock(), which emits unlocked after the grant. SetConditionSkin() must come first, as the
 * rest reads what it stores.
 */
#include "meta/skins/ButtonLockSkin.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/RunningMode.h"
#include "foundation/save/SharedSave.h"
#include "meta/skins/SkinRecords.h"
#include "online/Analytics.h"

namespace meta {

using foundation::RunningMode;
using foundation::SharedSave;

void ButtonLockSkin::SetConditionSkin(const ConditionSkin& condition, int id) {
    conditionSkin = condition;
    idSkin = id;
    SetText();
}

bool ButtonLockSkin::IsAffordable() const {
    // Any kind but Gem fails here, so a Cash offer stays grey and its click does nothing.
    return conditionSkin.conditionLockSkin == ConditionLockSkin::Gem &&
           RunningMode::Current()->Gems() >= conditionSkin.amountCondition;
}

void ButtonLockSkin::SetText() {
    const bool isAds = conditionSkin.conditionLockSkin == ConditionLockSkin::Ads;
    const int amount = conditionSkin.amountCondition;
    button->Face().sprite = isAds ? adsFace : gemFace;
    button->Area().greyed = !isAds && !IsAffordable();
    button->Caption().Set(isAds ? fmt::format("<ad>{}/{}", GetSkinJsonById(idSkin).amountDone, amount)
                                : fmt::format("<gem>-{}", amount));
}

void ButtonLockSkin::OnClick() {
    if (conditionSkin.conditionLockSkin == ConditionLockSkin::Ads) return RewardedAdButton::OnClick();
    if (!IsAffordable()) return;
    const SharedSave::Batch purchase(*SharedSave::Current());
    RunningMode::Current()->LessGem(conditionSkin.amountCondition);
    Unlock();
}

void ButtonLockSkin::OnReward() {
    const SharedSave::Batch progress(*SharedSave::Current());
    // The clamp leaves room for the ad just watched: with 3 needed, a saved 1 becomes 2, and a
    // saved 5 becomes 3, which still unlocks.
    const int amountDone = std::clamp(GetSkinJsonById(idSkin).amountDone, 0, conditionSkin.amountCondition - 1) + 1;
    SharedSave::Current()->SaveAmountDoneSkin(idSkin, amountDone);
    SetText();
    if (amountDone == conditionSkin.amountCondition) Unlock();
}

void ButtonLockSkin::Unlock() {
    online::LogEvent("unlock_skin", {{"skin", idSkin}});
    online::LogEvent(fmt::format("skin_unlock_{}", idSkin));
    GrantSkin(idSkin);
    foundation::PlaySfx(foundation::AudioTypeHash::Unlock);
    unlocked.Emit();
}

}  // namespace meta
