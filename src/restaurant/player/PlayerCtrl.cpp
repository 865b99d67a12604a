/*
 * Finds the avatar's two carrying components on its own object, and lets bus messages stop and
 * free its movement for as long as it is enabled.
 */
#include "restaurant/player/PlayerCtrl.h"

#include "foundation/core/Keys.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/toilets/ToiletPaper.h"

namespace restaurant {

void PlayerCtrl::OnFindReferences() {
    playerHoldFood = Self().Require<PlayerHoldFood>();
    holdToiletPaper = Self().Require<HumanHoldToiletPaper>();
}

void PlayerCtrl::OnEnable() {
    bus::ListenWhileEnabled(keys::PlayerStopMove, this, &Avatar::StopMove);
    bus::ListenWhileEnabled(keys::PlayerCanMove, this, &Avatar::CanMove);
}

}  // namespace restaurant
