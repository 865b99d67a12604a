#pragma once

#include "content/art/characters/Look.h"

namespace content {

/// The trunk about the hips, with the top, any skirt and the accessory.
Model TorsoModel(const Look& look);
/// Either arm, hanging from the shoulder.
Model ArmModel(const Look& look);
/// Either leg, hanging from the hip.
Model LegModel(const Look& look);

/// The seat of the trousers or the skirt alone, about the hips.
Model BottomModel(const Look& look);
/// Either shoe alone, standing on the floor.
Model ShoeModel(const Look& look);

}  // namespace content
