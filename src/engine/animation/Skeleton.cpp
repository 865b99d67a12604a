/*
 * Gives each named bone an index, mixes poses into its blended offset, and writes the outcome to
 * the objects in Apply. Blend and Cover build on what is already there, so the order of calls
 * shapes the result.
 */
#include "engine/animation/Skeleton.h"

#include <stdexcept>

namespace engine {
namespace {

BonePose Mix(const BonePose& from, const BonePose& to, float share) {
    // Returns the target exactly, and a share above 1 cannot overshoot.
    if (share >= 1) return to;
    return {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

}  // namespace

std::size_t Skeleton::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return i;
    }
    // Indexes must fit the fixed arrays in Pose, so this is checked before the bone is added.
    if (bones.size() == Pose::kMaxBones) throw std::length_error("The animator's clips pose too many bones");
    Bone bone{.name = std::string(name), .object = name.empty() ? &root : root.FindDescendant(name)};
    if (bone.object) {
        bone.restPosition = bone.object->LocalPosition();
        bone.restRotation = bone.object->LocalRotation();
        bone.restScale = bone.object->LocalScale();
    }
    // A bone without an object is stored as well, so posers can still write to it and Apply passes
    // over it.
    bones.push_back(std::move(bone));
    return bones.size() - 1;
}

void Skeleton::Blend(const Pose& pose, float share) {
    // Bones the pose leaves alone count as being at rest: a rotation of 40 blended by 0.25 towards
    // such a pose becomes 30.
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].blended = Mix(bones[i].blended, pose.bones[i], share);
}

void Skeleton::Cover(const Pose& pose, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (pose.posed[i]) bones[i].blended = Mix(bones[i].blended, pose.bones[i], share);
    }
}

void Skeleton::Apply() {
    for (Bone& bone : bones) {
        Object* object = bone.object.Get();
        if (!object) continue;
        // Only what changed is written, so gameplay may move an object whose scale a clip pulses.
        const BonePose& pose = bone.blended;
        // Offsets are added to the stored rest, not to the current value, so they do not pile up
        // from step to step.
        if (pose.position != bone.applied.position) object->SetLocalPosition(bone.restPosition + pose.position);
        if (pose.rotation != bone.applied.rotation) object->SetLocalRotation(bone.restRotation * Euler(pose.rotation));
        if (pose.scale != bone.applied.scale) object->SetLocalScale(bone.restScale * pose.scale);
        bone.applied = pose;
    }
}

}  // namespace engine
