#include "foundation/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "foundation/core/Keys.h"

namespace foundation {

void PlayerController::OnEnable() {
    bus::ListenWhileEnabled(keys::PlayerStopMove, this, &Avatar::StopMove);
    bus::ListenWhileEnabled(keys::PlayerCanMove, this, &Avatar::CanMove);
    bus::ListenWhileEnabled(keys::Ab_Movement_speed, this, &PlayerController::SetAbMovementSpeed);
}

void PlayerController::SetAbMovementSpeed(int percent) {
    ab_Movement_speed += percent;
    SetSpeed();
}

void PlayerController::SetSpeed() {
    speed = currentSpeed = initialValueSpeed + initialValueSpeed * static_cast<float>(ab_Movement_speed) / 100;
}

void PlayerController::OnUpdate() {
    Avatar::OnUpdate();
    // One parameter says both things: the whole part is the item (0 for none), and a half means full hands.
    anim->SetFloat("WithBox", (withBox ? 1.5f : 1.0f) + static_cast<float>(idItemUsed));
}

}  // namespace foundation
