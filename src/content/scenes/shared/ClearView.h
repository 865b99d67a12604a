#pragma once

#include "engine/scene/Object.h"

namespace content {

/// Keeps the view clear of the columns of side buttons under `sides`, whose buttons stay solid: while the player stands
/// still with the camera on the avatar, the camera leans sideways so that the signs, places to reach and markers in
/// view come out from under the buttons and whole into the window, and a board that no lean brings out fades.
void KeepViewClear(engine::Object& sides);

}  // namespace content
