#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes its object fall, without tumbling, until it rests on the floor. With a running trigger on the same object it
/// also lands on solids and on top of bodies that are already at rest, so dropped things stack up.
class RigidBody : public Component {
public:
    float gravity = 9.81f;
    /// Without gravity it hangs still.
    bool useGravity = true;
    /// Holds it where it is.
    bool frozen = false;
    Vec3 velocity;

    /// Landed, and not moved or thrown since.
    bool IsResting() const { return landed && velocity == Vec3(0) && Self().PoseRevision() == restingRevision; }

private:
    void OnUpdate() override;
    /// How far it can drop before it lands; negative when it is inside the stack that it belongs on.
    float RoomBelow() const;

    bool landed = false;
    uint32_t restingRevision = 0;
};

}  // namespace engine
