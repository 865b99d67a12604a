#pragma once

#include "content/art/drone/Chapters.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

/// The sea in which the puzzle is played: the board lies about the origin, with the hotel's island beyond it.
namespace content::lagoon {

/// The tops of the pads are at 0.
inline constexpr float kSeaLevel = -0.3f;

struct Scenery {
    /// On the hotel's front.
    engine::Object& capital;
    /// Plays "idle", "bird_fly_in", "bird_fly_out" and "lose".
    engine::Animator& animator;
};

Scenery Build(const Chapter& chapter);

}  // namespace content::lagoon
