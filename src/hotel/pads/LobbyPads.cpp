/*
 * Gives the shared purchase flow what differs between four pads: whether the thing is owned, where
 * the price left and the purchase are saved, what experience it earns and what the camera shows.
 * The base class calls Unlock once the price is paid, after it has shown the goods.
 */
#include "hotel/pads/LobbyPads.h"

#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/parking/ParkingManCtrl.h"
#include "hotel/parking/ParkingManager.h"
#include "hotel/state/Writer.h"
#include "hotel/tables/LobbyProfile.h"
#include "hotel/toilets/LoaderCtrl.h"

namespace hotel {

bool ReceptionistBuyPoint::IsOwned() const { return receptionistCtrl->receptionistJson->isUnlocked != 0; }

void ReceptionistBuyPoint::SavePurchase() {
    Writer().SavePurchaseAmountReceptionist(HotelId(), *receptionistCtrl->receptionistJson, PurchaseAmount());
}

int ReceptionistBuyPoint::Unlock() {
    Writer().SaveReceptionistUnlock(HotelId(), *receptionistCtrl->receptionistJson);
    // Row 0 of the table stands for the hiring itself; later rows belong to upgrades.
    return LobbyProfile::Load().receptionistSO.level[0].expEarn;
}

Object& ReceptionistBuyPoint::Subject() const { return receptionistCtrl->Self(); }

void LoaderBuyPoint::OnFindReferences() {
    // The loader must be under the first entry. The search includes inactive objects because the
    // goods are hidden until they are bought.
    loaderCtrl = objToUnlock.at(0)->GetInChildren<LoaderCtrl>(engine::Search::IncludeInactive);
    loaderCtrl->buyPoint = this;
}

bool LoaderBuyPoint::IsOwned() const { return loaderCtrl->IsHired(); }

void LoaderBuyPoint::SavePurchase() {
    Writer().SavePurchaseAmountUpgradeLoader(HotelId(), *loaderCtrl->loaderJsonProfile, PurchaseAmount());
}

int LoaderBuyPoint::Unlock() {
    Writer().SaveUnlockLoader(HotelId(), *loaderCtrl->loaderJsonProfile);
    // The upgrade pad stays hidden until all its loaders are hired, so each hiring has to make it
    // look again, after the save.
    loaderCtrl->upgradeLoader->Refresh();
    return LobbyProfile::Load().loaderSO.level[0].expEarn;
}

Object& LoaderBuyPoint::Subject() const { return loaderCtrl->Self(); }

bool ParkingBuyPoint::IsOwned() const { return parking->IsOpened(); }

// The car park's upgrade pad saves its price through the same call, so opening and upgrading share
// one amount.
void ParkingBuyPoint::SavePurchase() { Writer().SavePurchaseAmountParking(HotelId(), PurchaseAmount()); }

int ParkingBuyPoint::Unlock() {
    Writer().SaveParkingIsOpened(HotelId());
    parking->Unlock();
    // Opening the car park earns no experience, so the base class adds 0.
    return 0;
}

Object& ParkingBuyPoint::Subject() const { return parking->Self(); }

bool ParkingManBuyPoint::IsOwned() const { return parkingManCtrl->parkingManJson->isUnlock != 0; }

void ParkingManBuyPoint::SavePurchase() {
    Writer().SavePurchaseAmountParkingMan(HotelId(), parkingManCtrl->id, PurchaseAmount());
}

int ParkingManBuyPoint::Unlock() {
    Writer().SaveUnlockParkingMan(HotelId(), parkingManCtrl->id);
    return LobbyProfile::Load().parkingManProfile.exp;
}

Object& ParkingManBuyPoint::Subject() const { return parkingManCtrl->Self(); }

}  // namespace hotel
