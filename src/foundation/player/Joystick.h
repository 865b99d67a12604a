#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// The floating stick: a press anywhere but on a button or a panel puts it under the finger, and any drag gives a
/// direction. The arrow keys and WASD give one too, while no finger holds it.
class Joystick : public engine::Component {
public:
    /// The base and the knob: two images side by side on the screen's canvas.
    engine::Ref<engine::Object> center;
    engine::Ref<engine::Object> knob;
    /// The knob's reach, as a share of the base's width.
    float range = 0.5f;
    /// Whether the base stays where the press began instead of trailing the finger.
    bool fixedJoystick = false;
    /// Of length 1, or zero.
    engine::Vec2 direction;

    void ShowHide(bool state);
    /// Lets go of the finger, as if it had been lifted.
    void Release();
    /// An invisible stick steers all the same.
    void SetInvisible(bool invisible);
    /// Whether the player steers with it: a finger that has dragged it off its middle, or a key.
    bool IsSteering() const { return direction != engine::Vec2(0); }

private:
    // Before the avatar, which so stops in the very step of the release.
    int Order() const override { return -1; }
    void OnFirstFrame() override { ShowHide(false); }
    void OnUpdate() override;
    void Drag(engine::Vec2 pointer);

    bool gripped = false;
    /// Where the base is on the canvas.
    engine::Vec2 anchor;
};

}  // namespace foundation
