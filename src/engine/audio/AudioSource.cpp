#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Play() {
    Audio::Get().StopMain(*this);
    if (clip && CanPlay()) Audio::Get().StartMain(*this);
}

void AudioSource::Play(const AudioClip* newClip) {
    clip = newClip;
    Play();
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
    if (shot && CanPlay()) Audio::Get().StartOneShot(*this, *shot, volumeScale);
}

void AudioSource::Stop() { Audio::Get().StopAll(*this); }

bool AudioSource::IsPlaying() const { return Audio::Get().IsPlaying(*this); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Not `IsRunning`: a neighbour's creation call may come before this source's own enable call.
bool AudioSource::CanPlay() const { return IsEnabled() && Self().ActiveInHierarchy(); }

}  // namespace engine
