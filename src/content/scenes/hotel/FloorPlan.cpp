#include "content/scenes/hotel/FloorPlan.h"

#include <fmt/format.h>

#include <stdexcept>

namespace content::plan {
namespace {
int roomsPerZone = kRoomsPerZone;
int zoneCount = kZoneCount;
}  // namespace

int RoomsPerZone() { return roomsPerZone; }

void SetRoomsPerZone(int rooms) {
    // Two rows at least keep the first row's rooms, where the tutorial plays, and the bag places in the corridor.
    if (rooms < 3) throw std::invalid_argument("a zone needs 3 rooms at least");
    roomsPerZone = rooms;
}

int ZoneCount() { return zoneCount; }

void SetZoneCount(int zones) {
    // The second zone's pad brings the ways out, and the wings and the zones' table stop at the plan's count.
    if (zones < 2 || zones > kZoneCount)
        throw std::invalid_argument(fmt::format("a hotel has 2 to {} zones", kZoneCount));
    zoneCount = zones;
}

}  // namespace content::plan
