/*
 * Restores and saves an unlock pad's price, its purchase and whether it has been brought out, each
 * under its own key.
 */
#include "pool/pads/PadOwners.h"

#include "engine/storage/Prefs.h"
#include "pool/pads/Pad.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {

using engine::Prefs;

void PadOwner::Restore() {
    buyPoint->SetKey(Key("Amount"));
    if (price > 0) buyPoint->RestorePrice(price, Prefs::GetInt(Key("Amount")));
    RestoreUnlock(Key("Unlock"));
    // RestoreUnlock must come first, since IsUnlocked reads the state that it sets.
    Self().SetActive(isAlwaysShown || IsUnlocked() || Prefs::GetInt(Key("BuyPoint")) != 0);
}

void BuyPointArea::Restore() {
    if (!TutorialPool::IsPending()) Prefs::SetInt(Key("Unlock"), 1);
    PadOwner::Restore();
}

void PadOwner::SaveData() const {
    SaveUnlock(Key("Unlock"));
    if (!Self().ActiveSelf()) return;
    if (!isAlwaysShown) Prefs::SetInt(Key("BuyPoint"), 1);
    if (price > 0) buyPoint->SavePurchaseAmount(buyPoint->PurchaseAmount());
}

}  // namespace pool
