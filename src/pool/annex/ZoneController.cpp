/*
 * Keeps the locks and pads of a zone and its parts in step with what was saved. A zone's pad
 * depends on two things, the pool's level and whether the zone is unlocked, and one method settles
 * both after loading and on each level message. A part's pad has its own saved flag instead.
 */
#include "pool/annex/ZoneController.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "pool/Keys.h"
#include "pool/pads/Pad.h"
#include "pool/state/GameManager.h"

namespace pool {
namespace {

using engine::Prefs;

constexpr char kSodaShelfUnlock[] = "SodaShelfUnlock";

}  // namespace

std::string ZoneController::Id() const { return fmt::format("Zone{}", zoneData.zoneId); }

void ZoneController::Restore() {
    if (levelText) levelText->Set(zoneData.levelIndex);
    buyPoint->SetKey(Id() + "BuyPoint");
    buyPoint->RestorePrice(zoneData.moneyAmountToUnlock, Prefs::GetInt(Id() + "BuyPoint"));
    buyPoint->Self().SetActive(false);
    RestoreUnlock(Id());
    // Must follow RestoreUnlock(), whose result it reads. It also catches up with a level that was
    // reached before this object listened.
    DeactivateLock(GameManager::Instance()->level);
}

void ZoneController::SaveData() const {
    SaveUnlock(Id());
    const int left = buyPoint->PurchaseAmount();
    // Stores -1 for a price that is paid off, so it can't be mistaken for a stored 0.
    buyPoint->SavePurchaseAmount(left > 0 ? left : -1);
}

void ZoneController::OnEnable() { bus::ListenWhileEnabled(keys::UnlockZone, this, &ZoneController::DeactivateLock); }

void ZoneController::DeactivateLock(int level) {
    // With a levelIndex of 3, level 2 changes nothing, while level 3 removes the lock and shows
    // the pad. A zone that is already unlocked passes at any level, to lose its lock and its pad.
    if (level < zoneData.levelIndex && !IsUnlocked()) return;
    SetShown(lockZone, false);
    buyPoint->Self().SetActive(!IsUnlocked());
}

void ZonePart::Restore() {
    buyPoint->SetKey(StringId() + "PurchaseAmount");
    buyPoint->RestorePrice(Price(), Prefs::GetInt(StringId() + "PurchaseAmount"));
    buyPoint->Self().SetActive(Prefs::GetInt(StringId() + "IsOpened") == 1);
    RestoreUnlock(StringId());
}

void ZonePart::SaveData() const {
    SaveUnlock(StringId());
    Prefs::SetInt(StringId() + "IsOpened", buyPoint->Self().ActiveSelf() ? 1 : 0);
    buyPoint->SavePurchaseAmount(buyPoint->PurchaseAmount());
}

void SodaShelf::Restore() {
    if (Prefs::GetInt(kSodaShelfUnlock) == 1) opened->SetActive(true);
}

void SodaShelf::SaveData() const {
    // Only ever writes 1, so a shelf that has been shown once stays so.
    if (opened->ActiveSelf()) Prefs::SetInt(kSodaShelfUnlock, 1);
}

}  // namespace pool
