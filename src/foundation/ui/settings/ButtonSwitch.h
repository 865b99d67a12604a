#pragma once

#include "engine/render/Color.h"
#include "foundation/audio/Switches.h"
#include "foundation/ui/BaseButton.h"

namespace engine {
class Image;
}

namespace foundation {

/// A sliding switch for music, sound or vibration. It takes effect when the knob has come to rest, and ignores clicks
/// until then.
class ButtonSwitch : public BaseButton {
public:
    explicit ButtonSwitch(SettingState settingState) : settingState(settingState) {}

    SettingState settingState;
    /// The knob, and its place and colour in either state.
    engine::Ref<engine::Image> stateObject;
    engine::Vec2 onStatePosition;
    engine::Vec2 offStatePosition;
    engine::Color greenColor;
    engine::Color redColor;

    bool IsOn() const { return isOn; }

private:
    void OnEnable() override;
    void OnClick() override;
    void PlaceKnob(float towardOn);
    void TellVibration() const;

    bool isOn = true;
    engine::TweenHandle slide;
};

}  // namespace foundation
