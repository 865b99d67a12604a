/*
 * Writes pool saves as plain integer and string preferences, with the key names built from table
 * rows. Both kinds of save begin by launching the hotel and marking the tutorials as seen, then
 * set their own keys, and quit the program last. The built pool walks the price and annex tables,
 * so a row added there is unlocked here as well.
 */
#include "playtest/PoolSaves.h"

#include "engine/storage/Prefs.h"
#include "pool/tables/AnnexTables.h"
#include "pool/tables/PoolTables.h"

namespace playtest {
namespace {

using engine::Prefs;

void Enter(Bot& bot) {
    // The hotel writes the record that holds the gems.
    bot.LaunchInto("Game");
    for (const char* seen : {"TutPool", "MapBtnPool", "IsTutorial"}) Prefs::SetInt(seen, 1);
}

// A row with id 2 under the prefix Sauna becomes the key SaunaUnlock2.
void Unlock(std::string_view prefix, const std::vector<pool::CostTable>& table) {
    for (const auto& row : table) Prefs::SetInt(fmt::format("{}Unlock{}", prefix, row.id), 1);
}

void BuildSpa() {
    const auto& prices = pool::PoolPrices::Load();
    Prefs::SetInt("ReceptionPoolUnlock", 1);
    Prefs::SetInt("ReceptionUnlock", 1);
    Unlock("RCC", prices.changingRooms);
    Unlock("PoolBed", prices.seaSeats);
    Unlock("MudBath", prices.mudBaths);
    Unlock("Sauna", prices.saunaRooms);
    Unlock("Loader", prices.loaders);
    Unlock("CleanerPool", prices.cleaners);
    // Runs up to and including the number of seats, so 10 rows in the table give the seat numbers
    // 0 to 10.
    for (std::size_t seat = 0; seat <= prices.seaSeats.size(); ++seat) {
        for (const auto& step : prices.seaSeatLevels)
            Prefs::SetInt(fmt::format("PoolBedLevel{}Unlock{}", step.level, seat), 1);
        // Seats take the levels in turn, and the designs within a level by the same number. With 3
        // levels of 2 designs, seat 4 gets the second level and its first design.
        const auto& offer = prices.seaSeatLevels.at(seat % prices.seaSeatLevels.size());
        Prefs::SetInt(fmt::format("SeaSeatKey{}", seat), offer.idLevels.at(seat % offer.idLevels.size()));
    }
}

void BuildAnnex() {
    for (const auto& zone : pool::AnnexTables::Load().zones) {
        Prefs::SetInt(fmt::format("Zone{}", zone.zoneId), 1);
        Prefs::SetInt(fmt::format("Zone{}Soda", zone.zoneId), 1);
        for (const auto& room : zone.roomsData) {
            const std::string key = fmt::format("Zone{}Room{}", zone.zoneId, room.roomId);
            Prefs::SetInt(key, 1);
            Prefs::SetInt(key + "UpgradeLevel", pool::RoomData::kTopLevel + 1);
            // The value is the top level followed by a digit from 0 to 2: zone 1, room 1 ends in
            // 2.
            Prefs::SetString(key + "level",
                             fmt::format("{}{}", pool::RoomData::kTopLevel, (zone.zoneId + room.roomId) % 3));
        }
    }
    Prefs::SetInt("LevelIndex", pool::AnnexTables::kTopLevel);
    Prefs::SetInt("CollectedStar", 92);
    Prefs::SetInt("MaxStar", 92);
}

}  // namespace

void PreparePool(Bot& bot, const PoolKeys& keys) {
    Enter(bot);
    // These come after the tutorial flags, so a caller can override one of them by passing the
    // same key.
    for (const auto& [key, value] : keys) Prefs::SetInt(key, value);
    bot.Quit();
}

void PrepareBuiltPool(Bot& bot) {
    Enter(bot);
    BuildSpa();
    BuildAnnex();
    Prefs::SetInt("MoneyPool", 2500);
    bot.Quit();
}

}  // namespace playtest
