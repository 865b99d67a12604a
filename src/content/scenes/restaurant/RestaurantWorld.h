#pragma once

#include <vector>
#include "content/scenes/shared/PlayerRig.h"

namespace foundation {
class FXManager;
}

namespace restaurant {
class RestaurantCtrl;
}

namespace content::restaurantscene {

/// The parts of the built restaurant that its display and its tutorial refer to.
struct RestaurantWorld {
    PlayerRig player;
    /// Still without the guidance arrows.
    foundation::FXManager& effects;
    restaurant::RestaurantCtrl& root;
    /// Where the player stands to serve the desk.
    engine::Object& deskPlace;
    /// Inactive until the tutorial is done: the trash circles, the paper source, and the pads that no other pad
    /// reveals.
    std::vector<engine::Ref<engine::Object>> objDoneTut;
};

}  // namespace content::restaurantscene
