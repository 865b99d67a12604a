/*
 * Keeps the player's switches in the preferences and passes changes on to the objects that make
 * sound. Nothing is cached here: each question reads the preferences again.
 */
#include "foundation/audio/Switches.h"

#include <array>

#include "engine/storage/Prefs.h"
#include "foundation/audio/AudioMainManager.h"
#include "foundation/player/Avatar.h"

namespace foundation {
namespace {

const char* KeyOf(SettingState setting) {
    // Indexed by SettingState, so the order must match the enum; a value outside it makes at()
    // throw.
    constexpr std::array kKeys{"Music", "Sound", "Vibration"};
    return kKeys.at(static_cast<size_t>(setting));
}

}  // namespace

bool IsSwitchedOn(SettingState setting) { return engine::Prefs::GetInt(KeyOf(setting), 1) == 1; }

void SetSwitch(SettingState setting, bool on) {
    if (setting == SettingState::Vibration) engine::Prefs::SetInt("Vabrate", on ? 0 : 1);
    engine::Prefs::SaveInt(KeyOf(setting), on ? 1 : 0);

    // Comes after the store, because ApplySettings reads the switches back from there.
    if (const auto audio = AudioMainManager::Instance()) audio->ApplySettings();
    if (const auto avatar = Avatar::Current(); avatar && setting == SettingState::Sound) {
        on ? avatar->UnMuteRunAudio() : avatar->MuteRunAudio();
    }
}

}  // namespace foundation
