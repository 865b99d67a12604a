#pragma once

namespace engine {
class AudioClip;
}

/// The restaurant's own sounds.
namespace content::sounds {

// To be looped.
const engine::AudioClip* RestaurantMusic();
const engine::AudioClip* ShowGalop();
const engine::AudioClip* ShowDisco();

/// Guests are shown to their seats.
const engine::AudioClip* Welcome();
/// A glass or a plate is taken.
const engine::AudioClip* Clink();
/// A table has been wiped clean.
const engine::AudioClip* Squeak();

}  // namespace content::sounds
