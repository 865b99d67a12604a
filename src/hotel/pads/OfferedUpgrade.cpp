/*
 * Sells further levels for the cleaner, the loaders and the car park. Offer raises a saved count
 * of levels on offer, and Refresh shows the pad while that count is above 0 and the owner is at
 * work. A purchase lowers the count, saves the new level and starts a show; until the show ends,
 * isReady is false and the pad neither sells nor refreshes. The subclasses supply the records,
 * prices and shows.
 */
#include "hotel/pads/OfferedUpgrade.h"

#include <algorithm>

#include "foundation/effects/Effects.h"
#include "foundation/effects/FXManager.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/parking/ParkingManager.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"
#include "hotel/tables/LobbyProfile.h"
#include "hotel/toilets/LoaderCtrl.h"

namespace hotel {
namespace {

/// The camera stays this long before a change, and as long after it.
constexpr float kBeatSeconds = 1.0f;

// The glance lasts 2 seconds, which covers both waits of a show.
void LookAt(Object& subject) { foundation::CameraFollow::Instance()->Glance(subject, 2 * kBeatSeconds); }

template <class Worker>
Routine ShowNewLook(Ref<Worker> worker) {
    LookAt(worker->Self());
    co_await engine::Seconds(kBeatSeconds);
    worker->SetMeshCleaner();
    Object& aura = foundation::FXManager::Show(&foundation::FXManager::characterFX, worker->Position());
    // An aura without a FollowTarget stays where it was put.
    if (auto* follower = aura.Get<foundation::FollowTarget>()) follower->SetTarget(worker->Self());
    co_await engine::Seconds(kBeatSeconds);
}

}  // namespace

void OfferedUpgrade::Offer() {
    const Rung rung = CurrentRung();
    // Levels already on offer count as if they were bought. At level 1 with a topLevel of 3, two
    // calls raise the count to 2 and a third does nothing.
    if (rung.level + ManyUpgrade() >= rung.topLevel) return;
    SaveManyUpgrade(ManyUpgrade() + 1);
    Refresh();
}

// During a show this does nothing. ShowAndReturn calls it again at the end, so an offer made
// meanwhile still brings the pad back.
void OfferedUpgrade::Refresh() {
    // Hiding the pad would end its show.
    if (isReady) SetAmountBuy(ManyUpgrade() > 0 && IsOwnerAtWork());
}

void OfferedUpgrade::UnlockObject() {
    isReady = false;
    // The count falls by one as the level rises by one, so the sum that Offer compares with
    // topLevel stays the same.
    SaveManyUpgrade(ManyUpgrade() - 1);
    // CurrentRung still gives the old level here: from level 1, this saves level 2 and grants the
    // experience in row 2.
    GameManager::Instance()->AddExp(Raise(CurrentRung().level + 1));
    Start(ShowAndReturn());
}

Routine OfferedUpgrade::ShowAndReturn() {
    SetShown(face, false);
    co_await ShowChange();
    SetShown(face, true);
    // This must come before Refresh, which otherwise leaves the pad as it is.
    isReady = true;
    Refresh();
}

Upgrade::Rung UpgradeCleaner::CurrentRung() const {
    const foundation::CleanerJson& saved = *cleanerCtrl->cleanerJsonProfile;
    return {saved.level, cleanerCtrl->Table().TopLevel(), saved.purchareAmount};
}

int UpgradeCleaner::PriceOf(int level) const { return cleanerCtrl->Table().level[level].price; }

void UpgradeCleaner::SavePurchase() {
    Writer().SavePurchaseAmountUpgradeCleaner(HotelId(), cleanerCtrl->id, cleanerCtrl->id, PurchaseAmount());
}

bool UpgradeCleaner::IsOwnerAtWork() const { return cleanerCtrl->IsHired(); }

int UpgradeCleaner::ManyUpgrade() const { return cleanerCtrl->cleanerJsonProfile->manyLevelIsUpgradeCleaner; }

void UpgradeCleaner::SaveManyUpgrade(int count) {
    Writer().SaveManyLevelIsUpgradeCleaner(HotelId(), cleanerCtrl->id, cleanerCtrl->id, count);
}

int UpgradeCleaner::Raise(int level) {
    Writer().SaveLevelCleaner(HotelId(), cleanerCtrl->id, cleanerCtrl->id, level);
    return cleanerCtrl->Table().level[level].expEarn;
}

Routine UpgradeCleaner::ShowChange() { return ShowNewLook(cleanerCtrl); }

Upgrade::Rung UpgradeLoader::CurrentRung() const {
    // The first loader stands for all. Raise keeps their levels equal, but the upgrade's price and
    // offers are saved in this record alone.
    const foundation::LoaderJson& saved = *loaderCtrls.at(0)->loaderJsonProfile;
    return {saved.level, LobbyProfile::Load().loaderSO.TopLevel(), saved.purchareAmount};
}

int UpgradeLoader::PriceOf(int level) const { return LobbyProfile::Load().loaderSO.level[level].price; }

void UpgradeLoader::SavePurchase() {
    Writer().SavePurchaseAmountUpgradeLoader(HotelId(), *loaderCtrls.at(0)->loaderJsonProfile, PurchaseAmount());
}

bool UpgradeLoader::IsOwnerAtWork() const {
    // Raise changes every loader, so with one of two hired the pad stays hidden.
    return std::ranges::all_of(loaderCtrls, [](const auto& loader) { return loader->IsHired(); });
}

int UpgradeLoader::ManyUpgrade() const { return loaderCtrls.at(0)->loaderJsonProfile->manyLevelIsUpgradeLoader; }

void UpgradeLoader::SaveManyUpgrade(int count) {
    Writer().SaveManyLevelIsUpgradeLoader(HotelId(), *loaderCtrls.at(0)->loaderJsonProfile, count);
}

int UpgradeLoader::Raise(int level) {
    // Each record gets the level, but the experience is granted once, however many loaders there
    // are.
    for (const auto& loader : loaderCtrls) Writer().SaveLevelLoader(HotelId(), *loader->loaderJsonProfile, level);
    return LobbyProfile::Load().loaderSO.level[level].expEarn;
}

Routine UpgradeLoader::ShowChange() {
    // The loaders are shown one after another, so two of them take about 4 seconds, and the pad's
    // face stays hidden throughout.
    for (const auto& loader : loaderCtrls) co_await ShowNewLook(loader);
}

Upgrade::Rung UpgradeParking::CurrentRung() const {
    const foundation::ParkingJson& saved = *parkingManager->parkingJson;
    return {saved.level, LobbyProfile::Load().parkingSO.TopLevel(), saved.purchareAmount};
}

// In the table, purchareAmount is a level's full price; in the saved record, the field of that
// name is what is left to pay.
int UpgradeParking::PriceOf(int level) const { return LobbyProfile::Load().parkingSO.level[level].purchareAmount; }

void UpgradeParking::SavePurchase() { Writer().SavePurchaseAmountParking(HotelId(), PurchaseAmount()); }

bool UpgradeParking::IsOwnerAtWork() const { return parkingManager->IsOpened(); }

int UpgradeParking::ManyUpgrade() const { return parkingManager->parkingJson->manyLevelUp; }

void UpgradeParking::SaveManyUpgrade(int count) { Writer().SaveManyLevelIsUpgradeParking(HotelId(), count); }

int UpgradeParking::Raise(int level) {
    Writer().SaveLevelParking(HotelId(), level);
    return 0;
}

Routine UpgradeParking::ShowChange() {
    LookAt(parkingManager->Self());
    co_await engine::Seconds(kBeatSeconds);
    // The car park gets a burst between the two waits, where a worker gets a new look and an aura.
    ShowUnlockBurst(parkingManager->Self());
    co_await engine::Seconds(kBeatSeconds);
}

}  // namespace hotel
