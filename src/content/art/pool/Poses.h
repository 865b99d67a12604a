#pragma once

#include "content/art/characters/Controllers.h"

/// How the resort's people move.
namespace content::resort::poses {

/// A guest stops this far in front of the middle of a sunbed, a mud bath or a bench, turns round and hops in.
inline constexpr float kBeforeSunbed = 1.3f;
inline constexpr float kBeforeTub = 1.35f;
inline constexpr float kBeforeBench = 0.75f;

/// Bools "idle", "walk" and "InWater", the trigger "JumpToSwim", and the floats "WalkBlend" (0.5 carries a towel) and
/// "IdleBlend", which picks one of the states "Lie" (0.5), "Sweat" (2), "Soak" (2.5), "Change" (3) and "Wait" (3.5).
controllers::Shared Guest();
/// The same bools and floats; "WalkBlend" is 1 while it flees.
controllers::Shared Thief();
/// The bool "idle" is set while it walks, and the float "clean" while it has a job.
controllers::Shared Cleaner();

}  // namespace content::resort::poses
