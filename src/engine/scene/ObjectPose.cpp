/*
 * Treats an object's world pose as a cache over its local pose. The setters change local values
 * and mark the branch stale; the next read recomputes the pose, refreshing stale ancestors on the
 * way. World-space setters convert their value into the parent's space and go through the local
 * setters, so their changes are marked in the same way.
 */
#include <cmath>

#include "engine/scene/Object.h"

namespace engine {

// A stale object has only stale descendants, so marking can stop at the first one.
void Object::MarkMoved() {
    if (poseStale) return;
    poseStale = true;
    for (Object* child : children) child->MarkMoved();
}

void Object::RefreshPose() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The parent's rotation can be read directly because LocalToWorld has just refreshed it.
        worldRotation = parent->worldRotation * worldRotation;
    }
    poseStale = false;
    ++poseRevision;
}

void Object::SetLocalPosition(Vec3 value) {
    if (localPosition == value) return;
    localPosition = value;
    MarkMoved();
}

void Object::SetLocalRotation(Quat value) {
    if (localRotation == value) return;
    localRotation = value;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 value) {
    if (localScale == value) return;
    localScale = value;
    MarkMoved();
}

Quat Object::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

// A top-level object takes the world value unchanged, which relies on the hidden root keeping its
// default pose.
void Object::SetPosition(Vec3 value) { SetLocalPosition(Parent() ? parent->ToLocal(value) : value); }

void Object::SetRotation(Quat value) {
    // For a unit quaternion the conjugate is the inverse, so this removes the parent's rotation.
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction));
}

// Normalizing keeps rounding errors from building up over many small turns.
void Object::Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }

Vec3 Object::ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(LocalToWorld());
    // Everything inside an object that is scaled to nothing lies at its origin.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return {};
    return glm::inverse(axes) * (worldPoint - Position());
}

}  // namespace engine
