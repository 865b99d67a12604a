/*
 * Starts the hotel, rewrites the live shared record as that of a built hotel, and stores it before
 * the program is killed. The zones come first, then the lobby's staff, then level, experience and
 * cash, while the lesson flags go to the preferences. Commit has to stay ahead of Kill, so that
 * the files already hold the changes.
 */
#include "playtest/HotelSaves.h"

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/save/SharedSave.h"
#include "hotel/tables/ExpSO.h"
#include "hotel/tables/ZoneProfile.h"

namespace playtest {

namespace {

void Build(foundation::ZoneJson& zone) {
    zone.isOpened = 1;
    zone.purchareAmount = 0;
    zone.toiletJson = {.id = zone.toiletJson.id, .isUnlocked = 1};
    for (auto& room : zone.rooms) {
        // Spreads six pairs of level and interior over the rooms: zone 1, room 1 gives 5, so level
        // 3 with interior 2.
        const int design = (4 * zone.id + room.id) % 6;
        room = {.id = room.id, .level = 2 + design / 3, .idInterior = design % 3, .isOpened = 1};
    }
    for (auto& cleaner : zone.cleaners) cleaner = {.id = cleaner.id, .level = 2, .isUnlocked = 1};
}

void Staff(foundation::LobbyJson& lobby) {
    for (auto& receptionist : lobby.deskJson.receptionist) receptionist = {.id = receptionist.id, .isUnlocked = 1};
    for (auto& loader : lobby.storageJson.loaders) loader = {.id = loader.id, .level = 2, .isUnlock = 1};
    auto& parking = lobby.parkingJson;
    parking.isOpened = 1;
    parking.level = 2;
    parking.purchareAmount = 0;
    for (auto& attendant : parking.parkingManJsons) attendant = {.id = attendant.id, .isUnlock = 1};
}

}  // namespace

void PrepareBuiltHotel(Bot& bot, std::optional<int> zones) {
    bot.LaunchInto("Game");
    const auto save = foundation::SharedSave::Current();
    auto& record = save->userJson.hotelList.at(0);
    const int built = zones.value_or(int(record.zones.size()));
    for (int id = 0; id < built; ++id) Build(record.zones.at(id));
    Staff(record.lobbyJson);
    // The profile is that of the last built zone, so the number of zones has to be at least 1.
    record.level = std::max(4, hotel::ZoneProfile::Load(built - 1).starToOpenZone);
    record.expAmount = hotel::ExpSO::Load().Row(record.level - 1).expNeedToUp;
    record.cashAmount = 2500;
    save->SaveGameUserHotel();
    for (const char* lesson : {"Tut", "fistTime", "TutToilet"}) engine::Prefs::SetInt(lesson, 1);
    engine::Prefs::Save();
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

}  // namespace playtest
