#pragma once

#include <vector>

namespace engine {
class AudioClip;
}

namespace content::sounds {

const engine::AudioClip* PuzzleMusic();
/// The buttons' two, and one for each thing that happens on the board.
std::vector<const engine::AudioClip*> PuzzleEffects();

}  // namespace content::sounds
