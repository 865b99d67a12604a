#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Role.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
}  // namespace engine

namespace foundation {

class Joystick;

/// The character that the player runs with the joystick. Each mode's own avatar extends it; `Avatar::Current()` is
/// whichever the scene has.
class Avatar : public engine::Component, public Role<Avatar> {
public:
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> runAudio;
    float speed = 5.5f;
    /// Multiplies `speed`, whatever else has set that: the gift of the skin being worn.
    float speedFactor = 1;
    float gravity = 20;
    /// Whether the joystick gives a direction.
    bool isMove = false;

    /// Takes the joystick away until CanMove.
    void StopMove();
    void CanMove();
    bool IsStopped() const;

    void SetAnimator(engine::Ref<engine::Animator> animator) { anim = animator; }
    void MuteRunAudio();
    void UnMuteRunAudio();

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    /// Others farther away than this can't be met in one step, nor seen by the steering.
    static constexpr float kBodiesReach = 2.5f;

    engine::Vec3 moveDirection;
};

/// StopMove and CanMove of whichever avatar the scene has. Nothing in a scene without one.
void StopAvatar();
void FreeAvatar();

}  // namespace foundation
