#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::resort {

/// The stage's tracks, to be looped. The first plays on arrival.
std::vector<const engine::AudioClip*> Music();

const engine::AudioClip* PickGem();
const engine::AudioClip* SeatClean();
const engine::AudioClip* MudBathClean();
const engine::AudioClip* PipeMended();
const engine::AudioClip* PadAppears();

/// Takes the place of the footsteps while the player is on `Ride(item)`.
const engine::AudioClip* RideSound(int item);

}  // namespace content::resort
