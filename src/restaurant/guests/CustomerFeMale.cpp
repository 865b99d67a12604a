/*
 * Picks a woman's place after her meal: a cheering seat if she will join the show and one is free,
 * then the sofa, then a place beside it, and failing all these the exit. The two seat references
 * hold her places until LeavePlaces gives them back.
 */
#include "restaurant/guests/CustomerFeMale.h"

#include "engine/animation/Animator.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/toilets/ToiletCtrl.h"

namespace restaurant {

void CustomerFeMale::DoingAfterEat() {
    if (!willJoinShow || !GoToCheer()) GetWaitPoint();
}

bool CustomerFeMale::GoToCheer() {
    seatToCheer = Pole().GetPosToCheer();
    if (!seatToCheer) return false;
    WalkTo(seatToCheer->Position(), [this] {
        RotateCustomer(*seatToCheer->posRotate);
        anim->SetBool("isCheer", true);
    });
    return true;
}

void CustomerFeMale::GetWaitPoint() {
    seatWaitPoint = Toilet().GetSeatSofaPoint();
    // Remembered for the arrival, because the reference may hold either kind of place, and she
    // sits only on the sofa.
    const bool isSofa = static_cast<bool>(seatWaitPoint);
    if (!isSofa) seatWaitPoint = Toilet().GetSeatWaitPoint();
    if (!seatWaitPoint) return GoToExitPoint();
    WalkTo(seatWaitPoint->Position(), [this, isSofa] {
        Self().SetRotation(seatWaitPoint->Self().Rotation());
        if (!isSofa) return;
        anim->SetFloat("pee", 1);
        anim->SetBool("isSitting", true);
    });
}

void CustomerFeMale::OnShowEnded() {
    // The message also reaches women who are not cheering, and they stay where they are.
    if (!seatToCheer) return;
    LeavePlaces();
    GetWaitPoint();
}

void CustomerFeMale::LeavePlaces() {
    anim->SetBool("isCheer", false);
    Vacate(seatToCheer);
    Vacate(seatWaitPoint);
}

}  // namespace restaurant
