/*
 * Turns the ids and first prices found in a scene into the records of a new player, in memory
 * only. Apart from the zone's cleaner, an append doesn't look for an earlier record with the same
 * id, so each id should be added once.
 */
#include "foundation/save/HotelJson.h"

namespace foundation {

void ZoneJson::AddCleanerIfNone(PricedId cleaner) {
    if (cleaners.empty()) cleaners.push_back({.id = cleaner.id, .purchareAmount = cleaner.price});
}

void StorageJson::AddLoader(PricedId loader) { loaders.push_back({.id = loader.id, .purchareAmount = loader.price}); }

void DeskJson::AddReceptionist(PricedId added) {
    receptionist.push_back({.id = added.id, .purchareAmount = added.price});
}

void ParkingJson::AddParkingMan(PricedId attendant) {
    parkingManJsons.push_back({.id = attendant.id, .purchaseAmount = attendant.price});
}

void HotelJson::AddZones(const ZoneOutline& outline) {
    // The reference stays valid because `zones` doesn't grow again in this method.
    ZoneJson& zone = zones.emplace_back();
    zone.id = outline.id;
    zone.purchareAmount = outline.moneyToExpand;
    zone.isOpened = outline.id == 0;
    zone.toiletJson.purchareAmount = outline.toiletPrice;
    for (const PricedId& room : outline.rooms) {
        // Both ids must be 0: room 0 of zone 1 starts closed.
        const bool isFirstRoom = outline.id == 0 && room.id == 0;
        zone.rooms.push_back({.id = room.id, .level = 1, .purchareAmount = room.price, .isOpened = isFirstRoom});
    }
    if (outline.cleaner) zone.AddCleanerIfNone(*outline.cleaner);
}

}  // namespace foundation
