/*
 * Runs a pad that sells once: at load it brings back either the pad or what it sells, and on
 * payment it shows the goods, grants the experience and turns the camera.
 */
#include "hotel/pads/BuyPoint.h"

#include "foundation/player/CameraFollow.h"
#include "hotel/state/GameManager.h"

namespace hotel {

void BuyPoint::SetCheckUnlock(bool takesPayment) {
    checkUnlock = takesPayment;
    SetShown(openFace, takesPayment);
    SetShown(lockedFace, !takesPayment);
}

void BuyPoint::Reveal() {
    if (!IsOwned()) Self().SetActive(true);
}

void BuyPoint::Restore(int priceLeft) {
    SetPurchaseAmount(notSpendToOpen ? 0 : priceLeft);
    SetCheckUnlock(checkUnlock);
    if (IsOwned()) {
        ShowPurchase();
    } else {
        SetShown(objToUnlock, false);
    }
}

void BuyPoint::UnlockObject() {
    ShowPurchase();
    GameManager::Instance()->AddExp(Unlock());
    foundation::CameraFollow::Instance()->Glance(Subject());
    ShowUnlockBurst(Subject());
}

void BuyPoint::ShowPurchase() {
    for (const auto& object : objToUnlock) {
        const auto* nextPad = object->Get<BuyPoint>();
        // After an unpaid pad A and a paid pad B, the walk shows A and stops at B, leaving B and
        // what follows as they are.
        if (nextPad && nextPad->IsOwned()) break;
        object->SetActive(true);
    }
    SetShown(objToHide, false);
    Self().SetActive(false);
}

}  // namespace hotel
