#pragma once

#include <array>
#include <bitset>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class Animator;
class Skeleton;

/// How far a bone is from the way it was built.
struct BonePose {
    Vec3 position{0};  ///< Added to the rest position.
    Vec3 rotation{0};  ///< Euler degrees, turned on top of the rest rotation.
    Vec3 scale{1};     ///< Multiplies the rest scale.
};

/// What a clip fills in: `pose["LeftArm"].rotation.x = 40 * pose.Wave();`. Bones that it leaves alone are at rest.
class Pose {
public:
    Pose(const Animator& animator, Skeleton& skeleton) : animator(animator), skeleton(skeleton) {}

    const Animator& animator;  ///< For clips that vary with a parameter.
    float time = 0;            ///< Seconds into the clip.
    float phase = 0;           ///< The same from 0 to 1.

    /// The descendant of the animator's object with this name, or with "" that object itself. A rig may lack a bone
    /// that a shared clip poses.
    BonePose& operator[](std::string_view bone);

    /// A sine that runs `cycles` times over the clip, starting `offset` of a cycle in.
    float Wave(float cycles = 1, float offset = 0) const;

private:
    friend class Skeleton;

    static constexpr std::size_t kMaxBones = 64;

    Skeleton& skeleton;
    std::array<BonePose, kMaxBones> bones;
    std::bitset<kMaxBones> posed;
};

}  // namespace engine
