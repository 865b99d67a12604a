#pragma once

#include "content/art/characters/Look.h"

namespace content {

enum class Expression { Awake, Asleep };

/// A whole head about its middle, upright and facing +z: face, hair, hat and eyewear.
Model HeadModel(const Look& look, Expression expression = Expression::Awake);
/// Hair alone, in the same space. Under a covering hat the styles that stand up lie flat.
Model HairModel(const Worn<HairStyle>& hair, bool covered = false);
Model HatModel(const Worn<HatStyle>& hat);

/// Adds an ellipsoid that lies against the skull, `yaw` degrees round from the nose and `rise` above it, with its z
/// axis pointing outward, `lift` metres off the skin and turned in place by `roll`.
engine::Part& AddToSkull(ModelBuilder& head, float yaw, float rise, Vec3 radii, Color color, float lift = 0.0f,
                         float roll = 0.0f);

}  // namespace content
