#pragma once

#include <span>

#include "content/scenes/shared/Area.h"

namespace engine {
class Object;
}

namespace content {

/// Scatters trees, bushes and flowers over `land`, clear of what is `taken`. They stand the same in every game.
void PlantParkland(engine::Object& parent, const Area& land, std::span<const Area> taken);

}  // namespace content
