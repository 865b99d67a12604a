/*
 * Compares the price tables with the floor plan before anything is built, so that a table and a
 * plan that disagree are reported by name. Each list is reduced to its row ids, which are held
 * against the first id and the number of places that the plan calls for. Facilities with one open
 * from the start count from 1, hires and areas from 0. The sunbed models on offer and the annex's
 * zones and rooms are checked as well.
 */
#include <algorithm>
#include <vector>

#include "content/art/pool/Sunbeds.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/shared/PlannedRows.h"
#include "engine/storage/Fields.h"
#include "pool/tables/AnnexTables.h"
#include "pool/tables/PoolTables.h"

namespace content::poolscene {
using namespace plan;
using resort::kSunbedModels;

namespace {

constexpr std::string_view kPrices = "pool/prices.json";
constexpr std::string_view kAnnexPrices = "pool/annex.json";

// The pointer to member lets one function serve rows that name their id differently, such as `id`,
// `zoneId` and `roomId`. The ids keep the order of the table.
template <class Row>
std::vector<int> IdsOf(const std::vector<Row>& rows, int Row::*id) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) ids.push_back(row.*id);
    return ids;
}

/// The first of each kind of facility is open from the start, so its prices start at id 1.
void ExpectSales(std::string_view list, const std::vector<pool::CostTable>& rows, std::size_t places,
                 std::string_view things, std::string_view source) {
    // With four places the table needs three rows, 1 to 3. `places` must be at least 1, because
    // the subtraction is unsigned and would wrap at 0.
    ExpectRowIds({kPrices, list}, IdsOf(rows, &pool::CostTable::id), 1, {places - 1, things, source});
}

/// Those that are all for sale, from id 0.
void ExpectHires(std::string_view list, const std::vector<pool::CostTable>& rows, std::size_t places,
                 std::string_view things, std::string_view source) {
    ExpectRowIds({kPrices, list}, IdsOf(rows, &pool::CostTable::id), 0, {places, things, source});
}

/// Each sunbed is built with every model of the art.
void CheckSunbedModels(const pool::PoolPrices& prices) {
    // The ids are used as indexes into the sunbed pictures when the upgrade pads are built, so
    // each has to lie from 0 to `kSunbedModels` - 1. The first step that breaks this ends the
    // check with its level in the message.
    for (const auto& step : prices.seaSeatLevels) {
        const bool known = std::ranges::all_of(step.idLevels, [](int id) { return id >= 0 && id < kSunbedModels; });
        if (!known)
            throw engine::DataError(
                fmt::format("{}: seaSeatLevels: level {} offers a model past the {} that the art has (kSunbedModels)",
                            kPrices, step.level, kSunbedModels));
    }
}

void CheckAnnex() {
    const auto& zones = pool::AnnexTables::Load().zones;
    ExpectRowIds({kAnnexPrices, "zones"}, IdsOf(zones, &pool::ZoneData::zoneId), 1,
                 {kZoneCount, "zones in the annex", "kZoneCount"});
    // Room ids start again at 1 in each zone, so each zone is checked by itself and named in its
    // own list title.
    for (const auto& zone : zones) {
        ExpectRowIds({kAnnexPrices, fmt::format("zone {}'s roomsData", zone.zoneId)},
                     IdsOf(zone.roomsData, &pool::RoomData::roomId), 1,
                     {kSides.size(), "rooms in each zone, one either side of its corridor", "kSides"});
    }
}

}  // namespace

// Each call names the table's list, the plan's constant and the words for the message, so a new
// list of prices needs its own line here.
void CheckPrices() {
    const auto& prices = pool::PoolPrices::Load();
    ExpectHires("reception", prices.reception, kReceptionistPads.size(), "receptionists", "kReceptionistPads");
    ExpectSales("changingRooms", prices.changingRooms, kHuts.size(), "huts for sale", "kHuts but the first");
    ExpectSales("seaSeats", prices.seaSeats, kSunbeds.size(), "sunbeds for sale", "kSunbeds but the first");
    ExpectSales("mudBaths", prices.mudBaths, kMudBaths.size(), "mud baths for sale", "kMudBaths but the first");
    ExpectSales("saunaRooms", prices.saunaRooms, kSaunas.size(), "saunas for sale", "kSaunas but the first");
    ExpectHires("loaders", prices.loaders, kCarrierPosts.size(), "carriers", "kCarrierPosts");
    ExpectHires("cleaners", prices.cleaners, kCleanerPosts.size(), "cleaners", "kCleanerPosts");
    // The count is written out because the areas have no array in the plan. The pool's own pad
    // sells area 0.
    ExpectHires("areas", prices.areas, 2, "areas that open with a pad, the pool and the mud garden", "kPoolPad");
    CheckSunbedModels(prices);
    CheckAnnex();
}

}  // namespace content::poolscene
