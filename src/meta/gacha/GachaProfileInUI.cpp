/*
 * Sells draws from one gacha machine and shows how near the guaranteed special prize is. Gems,
 * tickets and ads each settle their price first and then meet in Draw, which picks the prize,
 * grants it, updates the machine's counter by message and hands over to the panel's reveal. The
 * counter itself lives in the record that UIGachaSkin looks up.
 */
#include "meta/gacha/GachaProfileInUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/timing/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Keys.h"
#include "foundation/core/RunningMode.h"
#include "foundation/save/SharedSave.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/PopupManager.h"
#include "meta/gacha/GachaSO.h"
#include "meta/gacha/UIGachaSkin.h"
#include "meta/skins/SkinRecords.h"

namespace meta {

using foundation::PopupManager;
using foundation::RunningMode;

void GachaProfileInUI::OnFindReferences() {
    uiGachaSkin = Self().GetInParents<UIGachaSkin>();
    buttonGem->clicked.Connect(this, &GachaProfileInUI::OpenGachaByGem);
    buttonTicket->clicked.Connect(this, &GachaProfileInUI::OpenGachaByTicket);
    buttonAds->clicked.Connect(this, &GachaProfileInUI::OpenGachaByAds);
}

int GachaProfileInUI::AmountToGetSpecialSkin() const {
    const int counted = uiGachaSkin->GetGachaProfileJsonById(gachaSo.id).amountInsurance;
    // With a limit of 80, a count of 0 leaves 80 draws and a count of 79 leaves 1. The clamp keeps
    // a larger count at 1 and a negative one at 80.
    return gachaSo.amountInsurance - std::clamp(counted, 0, gachaSo.amountInsurance - 1);
}

void GachaProfileInUI::Refresh() {
    CheckEnoughtTicket();
    SetTextInsurance();
}

void GachaProfileInUI::CheckEnoughtTicket() {
    buttonGem->Area().greyed = RunningMode::Current()->Gems() < gachaSo.gemTodraw;
    buttonTicket->Area().greyed = RunningMode::Current()->GachaTickets() < gachaSo.gachaAmount;
}

void GachaProfileInUI::SetTextInsurance() {
    const int left = AmountToGetSpecialSkin();
    textInsurance->Set(fmt::format("{} times to receive a special outfit", left));
    // With 60 of 80 draws left the fill is 0.25. At least one draw is always left, so it never
    // reaches 1.
    fillInsurance->fillAmount = 1 - static_cast<float>(left) / static_cast<float>(gachaSo.amountInsurance);
}

void GachaProfileInUI::OpenGachaByGem() {
    // The grey of the button is only as fresh as the last refresh, so the balance is checked again
    // here.
    if (RunningMode::Current()->Gems() < gachaSo.gemTodraw) {
        PopupManager::Replace([this] { uiGachaSkin->Close(); }, &PopupManager::uiPackageOfferManager);
        return engine::log::Info("Het gem");
    }
    // Lives to the end of the function, so that the payment and the whole draw fall within one
    // batch.
    const foundation::SharedSave::Batch purchase(*foundation::SharedSave::Current());
    RunningMode::Current()->LessGem(gachaSo.gemTodraw);
    Draw();
}

void GachaProfileInUI::OpenGachaByTicket() {
    if (RunningMode::Current()->GachaTickets() < gachaSo.gachaAmount) return;
    bus::Send(keys::AddOrDeducGachaAmount, -gachaSo.gachaAmount);
    Draw();
}

void GachaProfileInUI::OpenGachaByAds() {
    foundation::ShowRewardedAd(*this, [this] { Draw(); });
}

// The skin is granted before its box drops, so that nothing which cuts the show short can lose a paid draw.
void GachaProfileInUI::Draw() {
    const ProbabilitySkin& prize = gachaSo.GetSkin(AmountToGetSpecialSkin(), engine::Random::Value());
    // Has to be read before GrantSkin, or a new skin would pass for a duplicate.
    const bool isDuplicate = GetSkinJsonById(prize.idSkin).isUnlock != 0;
    GrantSkin(prize.idSkin);

    if (prize.isSpecial) bus::Send(keys::SaveResetGachaInsurance, gachaSo.id);
    const auto isOrdinary = [&](const ProbabilitySkin& entry) {
        return entry.idSkin == prize.idSkin && !entry.isSpecial;
    };
    // Looks for the skin, not the entry: one listed both as special and as ordinary sends both
    // messages, the reset first.
    if (std::ranges::any_of(gachaSo.listSkinToGacha, isOrdinary)) bus::Send(keys::SaveGachaInsurance, gachaSo.id);

    uiGachaSkin->Reveal(prize, isDuplicate);
}

}  // namespace meta
