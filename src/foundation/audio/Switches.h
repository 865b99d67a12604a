#pragma once

namespace foundation {

/// The player's three switches. Every mode reads and writes them through these functions, so that they mean the same
/// everywhere: in "Music", "Sound" and "Vibration" 1 is on and is the default, and "Vabrate" mirrors the last,
/// inverted.
enum class SettingState { Music, Sound, Vibration };

bool IsSwitchedOn(SettingState setting);

/// Stores the choice, and applies it to the AudioMainManager and to the avatar's running sound.
void SetSwitch(SettingState setting, bool on);

// The throws that the bus asks for by name.
inline void MuteMusic() { SetSwitch(SettingState::Music, false); }
inline void OpenMusic() { SetSwitch(SettingState::Music, true); }
inline void MuteSound() { SetSwitch(SettingState::Sound, false); }
inline void OpenSound() { SetSwitch(SettingState::Sound, true); }

}  // namespace foundation
