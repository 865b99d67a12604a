#pragma once

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {

/// The light that a camera sees by. The defaults are a warm sun over a violet sky, which makes shadows purple.
struct Lighting {
    /// Must point above the horizon.
    Vec3 towardSun{0.62f, 1.0f, 0.42f};
    Color sun{0.31f, 0.29f, 0.13f};
    Color ambientAbove{0.74f, 0.73f, 0.88f};
    Color ambientBelow{0.66f, 0.56f, 0.62f};
};

}  // namespace engine
