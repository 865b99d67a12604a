#pragma once

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {

/// The light that a camera sees by. The defaults are a warm sun under a violet sky, with purple shadows.
struct Lighting {
    /// Must point above the horizon.
    Vec3 towardSun{0.58f, 1.0f, 0.56f};
    Color sun{0.31f, 0.29f, 0.13f};
    Color ambientAbove{0.74f, 0.73f, 0.88f};
    Color ambientBelow{0.66f, 0.56f, 0.62f};
    /// Multiplies the colour of a surface that faces the sun and lies in a cast shadow.
    Color shadow{0.73f, 0.72f, 0.92f};
};

}  // namespace engine
