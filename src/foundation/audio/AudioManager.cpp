/*
 * Ties four bus keys to the switch functions whenever it is enabled; registering again replaces
 * the earlier listeners, so no switch is thrown twice.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/audio/Switches.h"
#include "foundation/core/Keys.h"

namespace foundation {

void AudioManager::OnEnable() {
    bus::ListenWhileEnabled(keys::MuteMusic, this, &MuteMusic);
    bus::ListenWhileEnabled(keys::OpenMusic, this, &OpenMusic);
    bus::ListenWhileEnabled(keys::MuteSound, this, &MuteSound);
    bus::ListenWhileEnabled(keys::OpenSound, this, &OpenSound);
}

}  // namespace foundation
