/*
 * Sells one upgrade level of a sunbed. A paid pad applies the level's first model at once, brings
 * out the next upgrades and sends the message for the choice of model. The unlock flag, the price
 * left and whether the upgrade was on show are kept in the preferences.
 */
#include "pool/pads/UpgradePoolBed.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "foundation/effects/FXManager.h"
#include "pool/Keys.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/pads/Pad.h"

namespace pool {

using engine::Prefs;

std::string UpgradePoolBed::Key(const char* word) const {
    // Level 2 of seat 3 keeps its price under "PoolBedLevel2Amount3", so levels and seats don't
    // share keys.
    return fmt::format("PoolBedLevel{}{}{}", offer.level, word, seat->id);
}

void UpgradePoolBed::OnFindReferences() {
    upgradePoint = FindPart<Pad>(*this);
    upgradePoint->paid.Connect(this, &UpgradePoolBed::Unlock);
}

void UpgradePoolBed::Restore() {
    isUnlocked = Prefs::GetInt(Key("Unlock")) == 1;
    upgradePoint->SetKey(Key("Amount"));
    upgradePoint->RestorePrice(offer.moneyAmountToUnlock, Prefs::GetInt(Key("Amount")));
    upgradePoint->Self().SetActive(!isUnlocked);
    // This object stays active once unlocked, with only its pad hidden, so that OnFirstFrame can
    // bring out the next upgrades again.
    Self().SetActive(isUnlocked || Prefs::GetInt(Key("UpgradePoint")) != 0);
}

void UpgradePoolBed::SaveData() const {
    if (isUnlocked) Prefs::SetInt(Key("Unlock"), 1);
    if (!Self().ActiveSelf()) return;
    Prefs::SetInt(Key("UpgradePoint"), 1);
    upgradePoint->SavePurchaseAmount(upgradePoint->PurchaseAmount());
}

void UpgradePoolBed::OnFirstFrame() {
    if (isUnlocked) SetShown(next, true);
}

void UpgradePoolBed::Unlock() {
    // Set before anything else, because the pad saves the pool right after its `paid` listeners
    // return.
    isUnlocked = true;
    // At once, so that the payment has bought something even if no choice follows.
    ChangeComponentWithId(offer.idLevels.front());
    foundation::FXManager::Show(&foundation::FXManager::paperWorkPool, seat->Position() + 3.0f * engine::kUp);
    AudioManagerPool::Play(Sound::Open);
    SetShown(next, true);
    bus::Send(keys::ActiveUIUpgrade, *this);
}

void UpgradePoolBed::ChangeComponentWithId(int idModel) { seat->LoadComponent(idModel); }

}  // namespace pool
