#pragma once

#include <array>

#include "content/scenes/shared/PlayerRig.h"

namespace foundation {
class FXManager;
}

namespace content::poolscene {

/// The parts of the built resort that its display and its tutorial refer to. Its managers are single: find them.
struct PoolWorld {
    PlayerRig player;
    /// Still without the guidance arrows.
    foundation::FXManager& effects;
    /// The tutorial's anchors, in the order of its `listTransforms`. Entries 2 and 7 carry the dispensers.
    std::array<engine::Ref<engine::Object>, 10> tutorialAnchors;
};

}  // namespace content::poolscene
