/*
 * Routes a button's clicks to the virtual OnClick, where the derived classes add sound, vibration
 * and a squeeze.
 */
#include "foundation/ui/BaseButton.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioTypeHash.h"

namespace foundation {

void BaseButton::OnFindReferences() {
    if (!button) button = Self().Require<engine::Button>();
    // The call is virtual, so connecting the base method reaches the override of the derived
    // class.
    button->clicked.Connect(this, &BaseButton::OnClick);
}

void BaseButtonAnim::OnClick() {
    constexpr int kBuzzMilliseconds = 30;
    constexpr float kSqueeze = 0.2f;
    constexpr float kSqueezeSeconds = 0.1f;

    if (isPlaySound) {
        engine::Application::Vibrate(kBuzzMilliseconds);
        PlaySfx(AudioTypeHash::ButtonClick);
    }
    if (isPlaySoundClose) PlaySfx(AudioTypeHash::PopupClose);
    // A click during a squeeze starts no second one. The scale read below would be partway, say
    // 0.9, and the button would settle there instead of at 1.
    if (!objScale || squeeze.IsPlaying()) return;

    const engine::Vec3 scale = objScale->LocalScale();
    squeeze = Play(engine::tween::Scale(objScale, scale - kSqueeze, kSqueezeSeconds)
                       .Then(engine::tween::Scale(objScale, scale, kSqueezeSeconds))
                       .RealTime());
}

void popup::BaseButton::OnClick() {
    PlaySfx(buttonType == ButtonType::Close ? AudioTypeHash::PopupClose : AudioTypeHash::ButtonClick);
}

}  // namespace foundation
