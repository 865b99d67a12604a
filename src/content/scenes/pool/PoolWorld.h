#pragma once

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
    /// Where the player stands to serve the desk.
    engine::Object& deskPlace;
};

}  // namespace content::poolscene
