#pragma once

#include "foundation/core/Singleton.h"

namespace foundation {

/// Throws the music and sound switches when the bus says so: MuteMusic, OpenMusic, MuteSound and OpenSound.
class AudioManager : public SingletonDontDestroyOnLoad<AudioManager> {
    void OnEnable() override;
};

}  // namespace foundation
