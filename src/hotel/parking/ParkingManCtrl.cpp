/*
 * Restores the attendant's pad from the saved record, and reveals it by counting opening messages
 * from the bus.
 */
#include "hotel/parking/ParkingManCtrl.h"

#include <utility>

#include "hotel/pads/LobbyPads.h"

namespace hotel {

void ParkingManCtrl::SetValue(const std::vector<foundation::ParkingManJson>& parkingManJsons) {
    parkingManJson.Bind(parkingManJsons, id);
    buyPoint->Restore(parkingManJson->purchaseAmount);
}

void ParkingManManager::OnFindReferences() {
    buyPoint = FindPart<ParkingManBuyPoint>(*this);
    buyPoint->parkingManCtrl = FindPart<ParkingManCtrl>(*this);
    buyPoint->parkingManCtrl->buyPoint = buyPoint;

    open = bus::Listen(keys::OpenBuyPointParkingMan, this, &ParkingManManager::OpenBuyPointParkingMan);
    close = bus::Listen(keys::CloseBuyPointParkingMan, this, [this] { buyPoint->Self().SetActive(false); });
}

void ParkingManManager::OpenBuyPointParkingMan() {
    // The exchange returns the old value, so the first message only sets the flag and the second
    // reveals the pad. Closing hides the pad but leaves the flag as it is.
    if (std::exchange(isEnoughCondition, true)) buyPoint->Reveal();
}

}  // namespace hotel
