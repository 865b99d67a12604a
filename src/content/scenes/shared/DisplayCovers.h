#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "foundation/guidance/AdviceDock.h"

namespace content {

/// What of a mode's display stands over the world, in canvas units: the counters along the top of `screen` and the side
/// buttons down its edges, as they show now. What the words speak of is shown only clear of them.
std::vector<foundation::guidance::SeenBounds> DisplayCovers(const engine::Object& screen);

}  // namespace content
