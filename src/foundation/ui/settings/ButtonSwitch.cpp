#include "foundation/ui/settings/ButtonSwitch.h"

#include "engine/ui/Image.h"
#include "foundation/core/Keys.h"

namespace foundation {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void ButtonSwitch::OnEnable() {
    // Another switch for the same setting may have been thrown while this one was hidden.
    if (slide.IsPlaying()) return;
    isOn = IsSwitchedOn(settingState);
    PlaceKnob(isOn ? 1 : 0);
    TellVibration();
}

void ButtonSwitch::OnClick() {
    if (slide.IsPlaying()) return;
    isOn = !isOn;
    const float end = isOn ? 1 : 0;
    slide = Play(engine::tween::Value(1 - end, end, kSlideSeconds, [this](float value) { PlaceKnob(value); })
                     .WithEase(engine::Ease::Linear)
                     .RealTime()
                     .OnComplete([this] {
                         SetSwitch(settingState, isOn);
                         TellVibration();
                     }));
}

// The restaurant's pads buzz by what they last heard.
void ButtonSwitch::TellVibration() const {
    if (settingState == SettingState::Vibration) bus::Send(isOn ? keys::OpenVibrate : keys::CloseVibrate);
}

void ButtonSwitch::PlaceKnob(float towardOn) {
    stateObject->Area().SetAnchoredPosition(engine::Lerp(offStatePosition, onStatePosition, towardOn));
    stateObject->color = redColor.Mixed(greenColor, towardOn);
}

}  // namespace foundation
