#pragma once

#include "foundation/core/Singleton.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// The restaurant's own music and effects. It follows the player's switches, and brings its own sources.
class AudioManager : public foundation::MoskSingleton<AudioManager> {
public:
    // Looped.
    const engine::AudioClip* backGround = nullptr;
    const engine::AudioClip* spendPoint = nullptr;
    /// The show's tracks, at least one; the dancer has a special dance for each.
    std::vector<const engine::AudioClip*> specialAudios;

    const engine::AudioClip* attendCustomer = nullptr;
    const engine::AudioClip* moneyCollect = nullptr;
    const engine::AudioClip* takeSomething = nullptr;
    const engine::AudioClip* cleaned = nullptr;
    const engine::AudioClip* unlock = nullptr;

    void AttendCus();
    void MoneyCollect();
    void TakeSomething();
    void PlayCleanedSound();
    void PlayUnlockSound();
    void PlaySpendPoint();
    void StopSpendPoint();
    /// Plays one of the show's tracks in place of the music, and says which.
    int GetSpecialSound();
    /// Fades the track out and returns to the music. Nothing unless a track is playing at full volume.
    void StopSpecialSound();

private:
    void OnCreateInstance() override;
    void OnFirstFrame() override;
    void OnUpdate() override { FollowSwitches(); }
    void FollowSwitches();

    Ref<engine::AudioSource> music;
    Ref<engine::AudioSource> effects;
    Ref<engine::AudioSource> bills;
    Ref<engine::AudioSource> paying;
    engine::TweenHandle fade;
    bool isSpecial = false;
};

}  // namespace restaurant
