#pragma once

#include "pool/Forward.h"

namespace pool {

/// The two ways in which the pool shows the player around. Each stays a second with every stop that still exists, and
/// walks its own copy of the list.

/// Shows each stop as the camera reaches it. The avatar is free meanwhile.
Routine RevealingTour(Refs<Object> stops, float delay);

/// Holds the avatar, and greys the button that asked for it, if any.
Routine GuidedTour(Refs<Object> stops, float delay, Ref<engine::Button> button = nullptr);

}  // namespace pool
