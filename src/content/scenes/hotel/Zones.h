#pragma once

#include <vector>

#include "content/scenes/hotel/Halls.h"
#include "content/scenes/hotel/Rooms.h"

namespace hotel {
class LobbyManager;
class ZoneCtrl;
}  // namespace hotel

namespace content::hotelscene {

struct Zone {
    hotel::ZoneCtrl& ctrl;
    engine::Object& opened;
    Washroom washroom;
    /// The pad that opens it; the first zone has none.
    hotel::BuyPoint* pad;
};

/// All nine, by id. The first is painted like the lobby.
std::vector<Zone> BuildZones(engine::Object& root, const HallPaints& lobbyPaints, hotel::LobbyManager& lobby);

}  // namespace content::hotelscene
