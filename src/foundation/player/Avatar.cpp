#include "foundation/player/Avatar.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "foundation/audio/Switches.h"
#include "foundation/player/Joystick.h"

namespace foundation {

void StopAvatar() {
    if (const auto avatar = Avatar::Current()) avatar->StopMove();
}

void FreeAvatar() {
    if (const auto avatar = Avatar::Current()) avatar->CanMove();
}

void Avatar::StopMove() {
    joystick->Release();
    joystick->Self().SetActive(false);
}

void Avatar::CanMove() {
    if (joystick) joystick->Self().SetActive(true);
}

bool Avatar::IsStopped() const { return !joystick->Self().ActiveSelf(); }

void Avatar::MuteRunAudio() { runAudio->mute = true; }

void Avatar::UnMuteRunAudio() { runAudio->mute = false; }

void Avatar::OnFirstFrame() { runAudio->mute = !IsSwitchedOn(SettingState::Sound); }

void Avatar::OnUpdate() {
    const engine::Vec2 stick = joystick->direction;
    isMove = stick != engine::Vec2(0);

    if (controller->IsGrounded()) {
        // The camera looks along -z, so up the screen is -z and to the right is -x.
        const engine::Vec3 heading(-stick.x, 0, -stick.y);
        if (isMove) Self().SetRotation(engine::LookRotation(heading));
        moveDirection = heading * speed * speedFactor;
    }
    moveDirection.y -= gravity * engine::Time::Delta();
    // Others keep out of its way and it keeps out of theirs, so that bodies don't pass through each other.
    auto& navigation = engine::Navigation::Get();
    const engine::Vec2 standing = engine::OnFloor(Position());
    navigation.AddBystander(standing);
    controller->Move(moveDirection * engine::Time::Delta(), navigation.BodiesNear(standing, kBodiesReach));

    anim->SetBool("Run", isMove);
    if (isMove != runAudio->IsPlaying()) isMove ? runAudio->Play() : runAudio->Stop();
}

}  // namespace foundation
