#include "foundation/player/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

namespace foundation {

using engine::Input;
using engine::Vec2;

void Joystick::ShowHide(bool state) {
    center->SetActive(state);
    knob->SetActive(state);
}

void Joystick::Release() {
    gripped = false;
    direction = {};
    ShowHide(false);
}

void Joystick::SetInvisible(bool invisible) {
    center->Require<engine::Rect>().alpha = knob->Require<engine::Rect>().alpha = invisible ? 0.0f : 1.0f;
}

namespace {

using engine::Key;

/// The arrow keys, or WASD, as the stick would point: up the screen is +y.
Vec2 KeyDirection() {
    if (engine::Interface::IsTyping()) return {};
    const auto held = [](Key key) { return Input::KeyHeld(key) ? 1.0f : 0.0f; };
    const Vec2 sum{held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down)};
    return engine::Normalized({sum, 0});
}

}  // namespace

void Joystick::OnUpdate() {
    // Whatever stops the clock, such as an ad, also covers the game and has the pointer to itself. So does a button
    // or a panel on which the press began: tapping one must not walk the avatar.
    const bool isForTheWorld = gripped || !engine::Interface::TookPress();
    if (!Input::PointerHeld() || engine::Time::Scale() == 0 || !isForTheWorld) {
        if (gripped) Release();
        // The keys steer as a finger would, unseen; a finger that holds the stick comes first.
        direction = engine::Time::Scale() == 0 ? Vec2{} : KeyDirection();
        return;
    }

    const Vec2 pointer = engine::Canvas::FromScreen(Input::PointerPosition());
    // A finger that was already down when the stick came back starts from where it is now.
    if (Input::PointerPressed() || !gripped) {
        gripped = true;
        anchor = pointer;
        ShowHide(true);
    }
    Drag(pointer);
}

void Joystick::Drag(Vec2 pointer) {
    const Vec2 offset = pointer - anchor;
    direction = engine::Normalized({offset, 0});
    const float limit = center->Require<engine::Rect>().Size().x * range;
    const Vec2 reach = direction * std::min(glm::length(offset), limit);
    if (!fixedJoystick && glm::length(offset) > limit) anchor = pointer - reach;

    center->SetPosition({anchor, 0});
    knob->SetPosition({anchor + reach, 0});
}

}  // namespace foundation
