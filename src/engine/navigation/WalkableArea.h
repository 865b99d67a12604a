#pragma once

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle of floor that agents may walk on while it is active. Areas that touch or overlap join up. It is not
/// meant to move, and lies along the world's axes, so turn it only by right angles.
class WalkableArea : public Component {
public:
    WalkableArea(Vec2 size, Vec3 center) : size(size), center(center) {}

    FloorRect Bounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 size;
    Vec3 center;
};

/// `AddWalkable(lobby, {20, 14})`: so many metres along the object's x and z, around `center` in its space.
WalkableArea& AddWalkable(Object& object, Vec2 size, Vec3 center = {});

}  // namespace engine
