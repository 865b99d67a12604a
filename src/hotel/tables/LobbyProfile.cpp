/*
 * Hands out the lobby's tables and demands prices, speeds and amounts above 0 in their rows;
 * experience goes unchecked.
 */
#include "hotel/tables/LobbyProfile.h"

#include "engine/storage/DataTable.h"

namespace hotel {

void ReceptionistProfile::Check(engine::FieldVisitor& check) const {
    check.That(price > 0, "price", "must be above 0");
}

void LoaderProfile::Check(engine::FieldVisitor& check) const {
    check.That(speed > 0, "speed", "must be above 0");
    // LoaderReceivePaper takes its capacity from this: at 0 the stack would count as full while
    // empty, and the loader could never pick up a roll.
    check.That(paperAmount > 0, "paperAmount", "must be above 0");
    check.That(price > 0, "price", "must be above 0");
}

void ParkingProfile::Check(engine::FieldVisitor& check) const {
    check.That(carSlotAmount > 0, "carSlotAmount", "must be above 0");
    check.That(purchareAmount > 0, "purchareAmount", "must be above 0");
}

void ParkingManProfile::Check(engine::FieldVisitor& check) const {
    check.That(purchaseAmount > 0, "purchaseAmount", "must be above 0");
}

const LobbyProfile& LobbyProfile::Load() { return engine::Table<LobbyProfile>("hotel/lobby"); }

}  // namespace hotel
