#pragma once

#include <span>

#include "content/art/Modelling.h"

/// The acrobat's stage. Each piece stands on y = 0 about its middle and faces +z.
namespace content::circus {

inline constexpr float kStageRadius = 2.15f;
inline constexpr float kStageHeight = 0.42f;
/// From the stage to the perch on top of the pole.
inline constexpr float kPoleHeight = 2.0f;

/// A round platform with footlights and the pole in its middle. Every other lamp is painted with each of `lamps`.
Model Stage(const std::array<engine::Material, 2>& lamps);
/// Curtains about a starry sky, along x.
Model Backdrop(float width);
Model Loudspeaker();
/// Square tiles, painted in turn with `lights`.
Model DanceFloor(int columns, int rows, float tile, std::span<const engine::Material> lights);
/// A lamp at the origin, and its beam along +y.
Model Spotlight(Color color);

}  // namespace content::circus
