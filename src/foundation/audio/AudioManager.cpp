#include "foundation/audio/AudioManager.h"

#include "foundation/audio/Switches.h"
#include "foundation/core/Keys.h"

namespace foundation {

void AudioManager::OnEnable() {
    bus::ListenWhileEnabled(keys::MuteMusic, this, [] { SetSwitch(SettingState::Music, false); });
    bus::ListenWhileEnabled(keys::OpenMusic, this, [] { SetSwitch(SettingState::Music, true); });
    bus::ListenWhileEnabled(keys::MuteSound, this, [] { SetSwitch(SettingState::Sound, false); });
    bus::ListenWhileEnabled(keys::OpenSound, this, [] { SetSwitch(SettingState::Sound, true); });
}

}  // namespace foundation
