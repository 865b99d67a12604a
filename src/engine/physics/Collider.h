#pragma once

#include "engine/physics/FloorGrid.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box or an upright capsule that moves and scales with its object. Make one with the functions below.
///
/// Triggers sense each other and the CharacterController, moving or not, but not solids. Both objects' components get
/// OnTriggerEnter, then OnTriggerStay on every later step, then OnTriggerExit. Enabling either side in an overlap gives
/// an enter; disabling or destroying it gives no exit. Nothing is sensed while the time scale is 0.
class Collider : public Component {
public:
    enum class Role {
        Trigger,
        Solid,    ///< Stops the player, and agents walk round it.
        Barrier,  ///< Stops only the player.
    };
    enum class Shape { Box, Capsule };

    /// `base` is the middle of the underside, in the object's space.
    Collider(Role role, Shape shape, Vec3 size, Vec3 base) : role(role), shape(shape), size(size), base(base) {}

    /// Those of this collider's own object.
    bool HasTag(std::string_view tag) const { return Self().HasTag(tag); }
    const std::string& Name() const { return Self().name; }

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    float Radius() const { return size.x / 2; }
    void SetRadius(float radius) { SetSize({2 * radius, size.y, 2 * radius}); }

    /// The room that it takes up now. Capsules count as cylinders, and a tilted box as the upright one around it.
    Volume WorldVolume() const;

    const Role role;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    const Shape shape;
    Vec3 size;
    Vec3 base;

    // The physics' notes, kept while the collider runs.
    Volume volume;
    FloorGrid<Collider*>::Cells cells;
    uint32_t serial = 0;
    uint32_t poseRevision = 0;
    bool resized = false;
    bool moved = false;
};

// Each stands on its object's origin, shifted by `base`: `AddSolid(wall, {6, 2, 0.3f})`.
Collider& AddTrigger(Object& object, Vec3 size, Vec3 base = {});
Collider& AddRoundTrigger(Object& object, float radius, float height = 2, Vec3 base = {});
Collider& AddSolid(Object& object, Vec3 size, Vec3 base = {});
Collider& AddRoundSolid(Object& object, float radius, float height = 2, Vec3 base = {});
/// Also for furniture that agents must walk onto, such as a bed or a seat.
Collider& AddBarrier(Object& object, Vec3 size, Vec3 base = {});

}  // namespace engine
