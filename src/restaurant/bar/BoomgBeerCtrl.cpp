/*
 * Keeps a tower's beer count in step with its gauge and its active state, which is what IsFill
 * reads.
 */
#include "restaurant/bar/BoomgBeerCtrl.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "foundation/core/Tags.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/carry/HumanHold.h"

namespace restaurant {

void BoomgBeerCtrl::SetFillAmount(int beers) {
    fillAmount = beers;
    image->fillAmount = static_cast<float>(beers) / static_cast<float>(fillMax);
}

void BoomgBeerCtrl::DeductBeer() {
    if (!IsFill()) return;
    SetFillAmount(fillAmount - 1);
    // From here on IsFill is false, which lets Refill in.
    if (fillAmount <= 0) Self().SetActive(false);
}

void BoomgBeerCtrl::Refill(HoldCtrl& hands) {
    if (IsFill() || !hands.IsBoomg()) return;
    hands.DeductItemByName(Self().name);
    // Activation runs OnEnable, which resets the count and gauge to fillMax, so the next trigger
    // step finds the tower full and takes nothing.
    Self().SetActive(true);
}

void FillOrTakeBeer::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::kBoomgBeer) || other.Name() != boomgBeerCtrl->Self().name) return;
    if (const auto* carrier = other.Self().GetInParents<HumanHold>()) boomgBeerCtrl->Refill(*carrier->holdCtrl);
}

}  // namespace restaurant
