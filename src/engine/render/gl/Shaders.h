#pragma once

/// The sources of the 3D shaders. A software renderer pays dearly for every pixel, so light is worked out per vertex.
namespace engine::shaders {

/// Places and lights a part. Variants: none (one colour), PATTERN, WATER (with PATTERN), SHADE and CASTER.
extern const char* const kPartVertex;
extern const char* const kPartFragment;

/// Covers the target with one triangle and smooths the edges of the picture bound to unit 0.
extern const char* const kSmoothVertex;
extern const char* const kSmoothFragment;

}  // namespace engine::shaders
