#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

namespace engine {

/// A round line through points in the world, whole or dotted. Its joints are rounded and its ends cut square.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color{};
    /// From one dot to the next, in metres; 0 draws a whole line.
    float dotSpacing = 0.0f;
    /// How fast the dots run toward the last point, in metres a second.
    float dotSpeed = 0.0f;

    void Draw(DrawList& list) const override;
};

}  // namespace engine
