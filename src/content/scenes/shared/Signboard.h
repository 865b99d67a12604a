#pragma once

#include <string_view>

#include "content/art/Modelling.h"

namespace engine {
class Object;
}

namespace content {

/// A framed board on two posts, its middle at `height`, leaning back to face the camera. Returns the canvas for its
/// lettering.
engine::Object& PlaceSignboard(engine::Object& parent, Vec3 position, Vec2 size, Color color, float height);
/// A board with one word or two on it.
void PlaceName(engine::Object& parent, Vec3 position, std::string_view name, Color color);

}  // namespace content
