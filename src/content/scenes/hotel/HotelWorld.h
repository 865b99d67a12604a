#pragma once

#include <vector>

#include "content/scenes/shared/PlayerRig.h"

namespace foundation {
class FXManager;
}

namespace hotel {
class DeskManager;
class GameManager;
class ZoneCtrl;
}  // namespace hotel

namespace content::hotelscene {

/// The parts of the built hotel that its display and its tutorials refer to.
struct HotelWorld {
    PlayerRig player;
    hotel::GameManager& game;
    /// Still without the guidance arrows and `starExp`.
    foundation::FXManager& effects;
    hotel::DeskManager& desk;
    /// Its rooms are below it, in order.
    hotel::ZoneCtrl& firstZone;
    /// Where the player stands to serve the desk, to fetch paper, and to bring it to the first washroom.
    engine::Object& deskPlace;
    engine::Object& paperPlace;
    engine::Object& toiletPlace;
    /// Active once the player may travel. The lift and the pool's entrance are below it, still without their panels.
    engine::Object& waysOut;
};

}  // namespace content::hotelscene
