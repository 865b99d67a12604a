/*
 * Offers a rectangle of floor to Navigation while the component is enabled, and works out where it
 * lies in the world.
 */
#include "engine/navigation/WalkableArea.h"

#include "engine/navigation/Navigation.h"

namespace engine {

FloorRect WalkableArea::Bounds() const {
    const Vec2 a = OnFloor(Self().ToWorld(center - AtHeight(size / 2.0f, 0)));
    const Vec2 b = OnFloor(Self().ToWorld(center + AtHeight(size / 2.0f, 0)));
    // A turn can swap the corners, so they are sorted anew.
    return {glm::min(a, b), glm::max(a, b)};
}

void WalkableArea::OnEnable() { Navigation::Get().Add(*this); }

void WalkableArea::OnDisable() { Navigation::Get().Remove(*this); }

WalkableArea& AddWalkable(Object& object, Vec2 size, Vec3 center) { return object.Add<WalkableArea>(size, center); }

}  // namespace engine
