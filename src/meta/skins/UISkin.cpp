/*
 * Runs the skin shop, with idSkin as the skin on show. A tile's click goes through ChangeSkin(),
 * which redraws and tells the preview. Selecting, upgrading, unlocking and fusing change the saved
 * record, and Refresh() then redraws the tiles and the details from it. A failed fusion and the
 * locked skin's button both lead to the gacha.
 */
#include "meta/skins/UISkin.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/save/SharedSave.h"
#include "meta/skins/ButtonLockSkin.h"
#include "meta/skins/DetailSkin.h"
#include "meta/skins/SkinRecords.h"
#include "meta/skins/UIFusionSkin.h"
#include "online/Analytics.h"

namespace meta {

using foundation::SharedSave;

void UISkin::OnFindReferences() {
    for (int id = 0; id < std::ssize(buttonSkinCtrls); ++id) {
        buttonSkinCtrls[id].button->clicked.Connect(*this, [this, id] { ChangeSkin(id); });
    }
    for (const auto& button : detailSkin->buttonLockSkins) {
        button->unlocked.Connect(*this, [this] {
            // Redraws first, so that listeners to improved find the shop up to date.
            Refresh();
            improved.Emit();
        });
    }
    detailSkin->btnSelect->clicked.Connect(this, &UISkin::SaveSelectSkin);
    detailSkin->btnUpgrade->clicked.Connect(*this,
                                            [this] { foundation::ShowRewardedAd(*this, [this] { UpgradeSkin(); }); });
    detailSkin->buttonSelectLock->clicked.Connect(this, &UISkin::LeaveForGacha);
    uiFusionSkin->fused.Connect(this, &UISkin::Refresh);
    uiFusionSkin->fellShort.Connect(this, &UISkin::LeaveForGacha);
}

void UISkin::OnEnable() {
    // The record may be older than the catalogue.
    bus::ListenWhileEnabled(keys::SetListSkinWhenOpenGame, this, [](const std::vector<foundation::SkinJson>&) {
        // Gives each catalogue skin a record, without which GetSkinJsonById() would throw in
        // Refresh().
        SharedSave::Current()->userJson.AddSkinToJson(SkinCatalogue::Count());
    });
}

void UISkin::Open() {
    UICtrl::Open();
    bgSkin->SetActive(true);
    bgAbility->SetActive(false);
    // Each opening starts from the worn skin, not the one last looked at.
    ChangeSkin(WornSkin(SharedSave::Current()->userJson));
}

void UISkin::Close() {
    uiFusionSkin->Hide();
    UICtrl::Close();
}

void UISkin::ChangeSkin(int id) {
    idSkin = id;
    Refresh();
    bus::Send(keys::ChangeImageSkin, id);
}

void UISkin::Refresh() {
    const int worn = WornSkin(SharedSave::Current()->userJson);
    for (int id = 0; id < std::ssize(buttonSkinCtrls); ++id) {
        const ButtonSkinCtrl& tile = buttonSkinCtrls[id];
        // The tiles go by position, so there must be no more of them than skins on record.
        const foundation::SkinJson& skinJson = GetSkinJsonById(id);
        tile.lock->SetActive(skinJson.isUnlock == 0);
        tile.tick->SetActive(id == worn);
        tile.imageSelect->SetActive(id == idSkin);
        tile.textDuplicates->Set(skinJson.amountSkin > 0 ? fmt::format("+{}", skinJson.amountSkin) : "");
    }
    detailSkin->ChooseDetail(SkinCatalogue::Load().at(idSkin), idSkin == worn);
}

void UISkin::SaveSelectSkin() {
    if (GetSkinJsonById(idSkin).isUnlock == 0) return;
    online::LogEvent("select_skin", {{"skin", idSkin}});
    WearSkin(idSkin);
    Refresh();
}

void UISkin::UpgradeSkin() {
    const foundation::SkinJson& skinJson = GetSkinJsonById(idSkin);
    // Checked here because this runs after the ad, on whichever skin is then on show.
    if (skinJson.isUnlock == 0 || skinJson.level >= SkinCatalogue::Load().at(idSkin).TopLevel()) return;
    // A negative saved level counts as 0, as it does in the details, so the upgrade leads to 1.
    SharedSave::Current()->SaveLevelSkin(idSkin, std::max(skinJson.level, 0) + 1);
    // Sent after the save, so that the speed is worked out from the new level.
    bus::Send(keys::SetSkin, idSkin);
    foundation::PlaySfx(foundation::AudioTypeHash::Complete);
    Refresh();
    improved.Emit();
}

void UISkin::OpenUIFusionSkin() { uiFusionSkin->Show(idSkin); }

void UISkin::LeaveForGacha() {
    // Closing also hides the fusion sheet, so it won't cover the shop at its next opening.
    Close();
    uiGachaSkin->Open();
}

}  // namespace meta
