#include "content/scenes/hotel/FloorPlan.h"

#include <stdexcept>

namespace content::plan {
namespace {
int roomsPerZone = kRoomsPerZone;
}  // namespace

int RoomsPerZone() { return roomsPerZone; }

void SetRoomsPerZone(int rooms) {
    // Two rows at least keep the first row's rooms, where the tutorial plays, and the bag places in the corridor.
    if (rooms < 3) throw std::invalid_argument("a zone needs 3 rooms at least");
    roomsPerZone = rooms;
}

}  // namespace content::plan
