/*
 * Fetches the zones' tables, checks them and picks the room table for a room id, where the last
 * table stands in for higher ids.
 */
#include "hotel/tables/ZoneProfile.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace hotel {

void RoomSO::Check(engine::FieldVisitor& check) const {
    // TopLevel is the row count less one: an empty table gives -1 and a lone row 0 gives 0, and
    // both fail here without entering the loop.
    check.That(TopLevel() >= kFirstLevel, "roomProfiles", "must reach level 1");
    for (int level = kFirstLevel; level <= TopLevel(); ++level) {
        const RoomProfile& row = roomProfiles[level];
        check.That(row.moneyToBuild > 0, "roomProfiles", "must each cost more than 0");
        check.That(row.minMoneyDrop <= row.maxMoneyDrop, "roomProfiles", "must not tip more at least than at most");
        // The picker has no other way out.
        check.That(!row.listRoom.empty() && row.listRoom[0].IsFree(), "roomProfiles", "must start with a free design");
    }
}

void CleanerProfile::Check(engine::FieldVisitor& check) const {
    check.That(speed > 0, "speed", "must be above 0");
    check.That(price > 0, "price", "must be above 0");
}

const std::vector<ZoneProfile>& ZoneProfile::LoadAll() {
    return engine::Table<std::vector<ZoneProfile>>("hotel/zones");
}

// With three tables, ids 0 to 2 get their own and id 7 gets the third. An empty list would make
// the index -1 and `at` throw; Check rejects such a list.
const RoomSO& ZoneProfile::Room(int idRoom) const {
    return roomSOs.at(std::min(idRoom, static_cast<int>(roomSOs.size()) - 1));
}

void ZoneProfile::Check(engine::FieldVisitor& check) const {
    check.That(!roomSOs.empty(), "roomSOs", "must not be empty");
    check.That(moneyToExpandZone >= 0, "moneyToExpandZone", "must not be negative");
}

}  // namespace hotel
