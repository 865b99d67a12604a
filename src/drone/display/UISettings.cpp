/*
 * Connects the three switches to the settings store through one table of member pointers, which
 * drives both the click handlers and the redraw. A click inverts the stored flag and then redraws
 * from the store, so the panel keeps no state of its own.
 */
#include "drone/display/UISettings.h"

#include "drone/stores/CenterSettingsData.h"
#include "engine/ui/Button.h"

namespace drone {
namespace {

using Store = CenterSettingsData;

struct Setting {
    UISettings::Toggle UISettings::*toggle;
    bool (Store::*isOff)() const;
    void (Store::*setOff)(bool);
};

// Each row must pair a toggle with the getter and setter of the same flag.
constexpr Setting kSettings[] = {
    {&UISettings::music, &Store::GetIsMusicOff, &Store::SetMusicOff},
    {&UISettings::sound, &Store::GetIsSoundFXOff, &Store::SetSoundFXOff},
    {&UISettings::vibrate, &Store::GetIsVibrateOff, &Store::SetVibrateOff},
};

}  // namespace

void UISettings::OnCreate() {
    for (const Setting& setting : kSettings) {
        (this->*setting.toggle).button->clicked.Connect(*this, [this, setting] {
            Store& store = *Store::Instance();
            (store.*setting.setOff)(!(store.*setting.isOff)());
            CheckStats();
        });
    }
}

void UISettings::CheckStats() {
    for (const Setting& setting : kSettings) {
        const bool isOff = (*Store::Instance().*setting.isOff)();
        (this->*setting.toggle).on->SetActive(!isOff);
        (this->*setting.toggle).off->SetActive(isOff);
    }
}

}  // namespace drone
