/*
 * Walks a list of stops in order, waiting at each for the camera's visit. One tour reveals hidden
 * stops; the other keeps to those already visible, and holds the avatar and a button meanwhile.
 */
#include "pool/state/CameraTours.h"

#include "engine/ui/Button.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "pool/state/AudioManagerPool.h"

namespace pool {
namespace {

constexpr float kStopSeconds = 1;
constexpr float kRestSeconds = 0.5f;

}  // namespace

Routine RevealingTour(Refs<Object> stops, float delay) {
    co_await engine::Seconds(delay);
    for (const auto& stop : stops) {
        if (!stop) continue;
        // Switched on before the visit, so that the camera has something to look at.
        stop->SetActive(true);
        AudioManagerPool::Play(Sound::Open);
        co_await foundation::CameraVisit(stop, kStopSeconds);
    }
}

Routine GuidedTour(Refs<Object> stops, float delay, Ref<engine::Button> button) {
    foundation::StopAvatar();
    if (button) button->SetInteractable(false);
    co_await engine::Seconds(delay);
    for (const auto& stop : stops) {
        // A hidden stop costs no time: of three stops with one hidden, the visits take two
        // seconds.
        if (stop && stop->ActiveInHierarchy()) co_await foundation::CameraVisit(stop, kStopSeconds);
    }
    foundation::FreeAvatar();
    co_await engine::Seconds(kRestSeconds);
    if (button) button->SetInteractable(true);
}

}  // namespace pool
