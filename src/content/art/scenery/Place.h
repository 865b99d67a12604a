#pragma once

#include "content/art/scenery/Building.h"

namespace engine {
class Object;
}

/// One-line ways to put scenery in a scene. Each makes a child of `parent`, in its space, and returns it.
namespace content {

/// Only for show: characters pass through it.
engine::Object& Place(engine::Object& parent, Model model, Vec3 position, float yaw = 0);
/// Stops the player, and agents walk round it. Only what is near the floor counts: a tree's trunk, not its crown.
engine::Object& PlaceSolid(engine::Object& parent, Model model, Vec3 position, float yaw = 0);
/// A solid wall between two points (x, z).
engine::Object& PlaceWall(engine::Object& parent, Vec2 from, Vec2 to, Paint paint, float height = building::kWall);
/// A floor, pavement or lawn that agents may walk on.
engine::Object& PlaceGround(engine::Object& parent, Model model, Vec3 position);

}  // namespace content
