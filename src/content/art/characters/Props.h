#pragma once

#include "content/art/Modelling.h"

/// Things for `CharacterRig::Hold`, modelled upright about the grip.
namespace content::props {

Model Mop(Color handle = palette::kBlue);
Model Suitcase(Color color);

}  // namespace content::props
