#pragma once

#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/scene/Object.h"

namespace engine {

/// The objects that one animator moves. A bone joins, with the pose it then has as its rest, when a clip first names
/// it.
class Skeleton {
public:
    explicit Skeleton(Object& root) : root(root) {}

    std::size_t IndexOf(std::string_view name);

    /// Moves every bone `share` of the way to `pose`.
    void Blend(const Pose& pose, float share);
    /// The same for only the bones that `pose` names.
    void Cover(const Pose& pose, float share);
    /// Writes the blended result to the objects.
    void Apply();

private:
    struct Bone {
        std::string name;
        Ref<Object> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale{1};
        BonePose blended;
        BonePose applied;
    };

    Object& root;
    std::vector<Bone> bones;
};

}  // namespace engine
