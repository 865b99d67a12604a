/*
 * Restores a receptionist's saved purchase amount to its pad and keeps that pad hidden until a
 * message reveals it. The manager links the two in OnFindReferences, which must come before
 * SetValue, because Restore goes through that link.
 */
#include "hotel/desk/ReceptionistCtrl.h"

#include "hotel/pads/LobbyPads.h"

namespace hotel {

void ReceptionistCtrl::SetValue(const std::vector<foundation::ReceptionistJson>& receptionistJsons) {
    // Bind comes first, since Restore is fed from the bound record.
    receptionistJson.Bind(receptionistJsons, id);
    buyPoint->Restore(receptionistJson->purchareAmount);
}

void ReceptionistManager::OnFindReferences() {
    buyPoint = FindPart<ReceptionistBuyPoint>(*this);
    buyPoint->receptionistCtrl = FindPart<ReceptionistCtrl>(*this);
    buyPoint->receptionistCtrl->buyPoint = buyPoint;
}

void ReceptionistManager::OnCreate() {
    buyPoint->SetCheckUnlock(false);
    buyPoint->Self().SetActive(false);
}

void ReceptionistManager::OnEnable() {
    bus::ListenWhileEnabled(keys::UnlockBuyPointReceptionist, this, [this] { buyPoint->SetCheckUnlock(true); });
    bus::ListenWhileEnabled(keys::ActiveBuyPointReceptionist, this, [this] { buyPoint->Reveal(); });
}

}  // namespace hotel
