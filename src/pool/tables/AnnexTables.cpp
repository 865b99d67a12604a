/*
 * Holds the rules that the annex's rows must meet, and fetches the table by name.
 */
#include "pool/tables/AnnexTables.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace pool {

void RoomData::Check(engine::FieldVisitor& check) const {
    check.That(moneyAmountToUnlock > 0, "moneyAmountToUnlock", "must be above 0");
    // The size is tested first, because min needs at least one element.
    check.That(moneyToUpgrade.size() == kTopLevel && std::ranges::min(moneyToUpgrade) > 0, "moneyToUpgrade",
               "must hold five prices above 0");
}

void ZoneData::Check(engine::FieldVisitor& check) const {
    check.That(moneyAmountToUnlock > 0, "moneyAmountToUnlock", "must be above 0");
    check.That(sodaCost > 0, "sodaCost", "must be above 0");
}

void AnnexTables::Check(engine::FieldVisitor& check) const {
    // Reaching level 12 reads row 11, so twelve rows are the least that will do; more are allowed.
    check.That(levelData.size() >= kTopLevel, "levelData", "must have twelve rows");
}

const AnnexTables& AnnexTables::Load() { return engine::Table<AnnexTables>("pool/annex"); }

}  // namespace pool
