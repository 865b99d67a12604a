#pragma once

#include <map>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "pool/Forward.h"

namespace pool {

/// The effects that the pool plays.
enum class Sound { AttendCustomer, CollectMoney, PickGem, Fill, SeatClean, MudBathClean, Cleaned, Open, UIClick };

/// The pool's music and effects. It follows the player's switches, and makes its three sources itself.
class AudioManagerPool : public foundation::Singleton<AudioManagerPool> {
public:
    /// A sound without a clip is silent.
    std::map<Sound, const engine::AudioClip*> audioClips;
    /// The first plays from the start; the stage picks others.
    std::vector<const engine::AudioClip*> bgClips;
    /// Looped while a pad is being paid.
    const engine::AudioClip* buyPointClip = nullptr;

    /// Cuts off the effect that is playing.
    static void Play(Sound sound);
    static void SetPaying(bool paying);
    /// Starts one of the other tracks, at random.
    void ChangeBgMusic();

private:
    void OnCreateInstance() override;
    void OnLateUpdate() override { FollowSwitches(); }
    void FollowSwitches();

    Ref<engine::AudioSource> soundEffectAs;
    Ref<engine::AudioSource> bgAudioSource;
    Ref<engine::AudioSource> buyPointAudioSource;
};

}  // namespace pool
