/*
 * Reads the switch whenever the button is shown, and on a click turns it the other way, by a bus
 * message for music and sound and directly for vibration.
 */
#include "foundation/ui/settings/ButtonSwap.h"

#include "engine/ui/Image.h"
#include "foundation/core/Keys.h"

namespace foundation {

void ButtonSwap::OnEnable() {
    if (!image) image = Self().Require<engine::Image>();
    ShowState(IsSwitchedOn(settingState));
}

void ButtonSwap::OnClick() {
    const bool on = !IsSwitchedOn(settingState);
    switch (settingState) {
        case SettingState::Music: bus::Send(on ? keys::OpenMusic : keys::MuteMusic); break;
        case SettingState::Sound: bus::Send(on ? keys::OpenSound : keys::MuteSound); break;
        case SettingState::Vibration: SetSwitch(settingState, on); break;
    }
    // Takes the new state from `on` rather than from the switch, so the picture doesn't depend on
    // when the message is handled.
    ShowState(on);
}

void ButtonSwap::ShowState(bool on) { image->sprite = on ? imageFirst : imageSecond; }

}  // namespace foundation
