#pragma once

namespace foundation {
class FXManager;
}

namespace content {

/// Gives the scene's effects the tutorials' ground marker and direction arrow.
void AddGuidanceArrows(foundation::FXManager& effects);

}  // namespace content
