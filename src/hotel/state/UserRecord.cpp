/*
 * Builds a new player's user record and fits a loaded one to the present scene and tables.
 * InitSave makes the fresh record, and Repair uses it as the pattern: lists are first filled up
 * from it, then levels and amounts are brought into range. That order matters, because the range
 * checks look entries up by id or index. Saved entries that the fresh record lacks are kept.
 */
#include "hotel/state/UserRecord.h"

#include <algorithm>

#include "hotel/tables/ExpSO.h"
#include "hotel/tables/LobbyProfile.h"

namespace hotel {
namespace {

using foundation::HotelJson;
using foundation::LobbyJson;
using foundation::ZoneJson;

// A step's position is its id, and Extend fills up older saves only at the end. A new step
// therefore belongs after the last one, or saved progress would move to another step.
constexpr const char* kTutorialSteps[] = {
    "Welcome",
    "Clean",
    "GoToReceptionDesk",
    "GoToBuyPoint",
    "GoToBuyPointRoom3",
    "GoToMoneyCollector",
    "GoToBuyPointRoom3Part2",
};

void Clamp(int& value, int low, int high) { value = std::clamp(value, low, high); }

void NotNegative(int& value) { value = std::max(value, 0); }

/// For lists whose ids are their indexes.
template <class Entry>
void Extend(std::vector<Entry>& saved, const std::vector<Entry>& fresh) {
    while (saved.size() < fresh.size()) saved.push_back(fresh[saved.size()]);
    // Makes id and index agree again, while the other saved values stay. With two saved and four
    // fresh entries, the fresh 2 and 3 have just been appended.
    for (std::size_t i = 0; i < fresh.size(); ++i) saved[i].id = fresh[i].id;
}

/// For lists that are searched by id.
template <class Entry>
void AddMissing(std::vector<Entry>& saved, const std::vector<Entry>& fresh) {
    // Missing entries go to the end, so the saved ones keep their order.
    for (const Entry& entry : fresh) {
        if (std::ranges::find(saved, entry.id, &Entry::id) == saved.end()) saved.push_back(entry);
    }
}

// The level comes first, because it decides how many levels can still be on offer. With a top
// level of 5, a level of 4 with 3 on offer keeps 1, and a level of 9 becomes 5 with none.
void ClampLadder(int& level, int& levelsOnOffer, int topLevel) {
    Clamp(level, 0, topLevel);
    Clamp(levelsOnOffer, 0, topLevel - level);
}

void RepairZone(ZoneJson& zone, const ZoneJson& fresh) {
    const ZoneProfile& profile = ZoneProfile::Load(zone.id);
    // Works one way only: what a new hotel has open is opened, but a zone that the player has
    // bought is not closed again.
    if (fresh.isOpened != 0) zone.isOpened = 1;

    AddMissing(zone.rooms, fresh.rooms);
    for (foundation::RoomJson& room : zone.rooms) {
        const auto freshRoom = std::ranges::find(fresh.rooms, room.id, &foundation::RoomJson::id);
        // A saved room that the fresh record lacks keeps its entry as it is.
        if (freshRoom == fresh.rooms.end()) continue;
        if (freshRoom->isOpened != 0) room.isOpened = 1;
        const RoomSO& table = profile.Room(room.id);
        // Before the design is checked, since the level is the index into roomProfiles there.
        Clamp(room.level, RoomSO::kFirstLevel, table.TopLevel());
        // Only a room that is open can be between two designs.
        Clamp(room.idInterior, room.isOpened != 0 ? foundation::RoomJson::kChoosing : 0,
              static_cast<int>(table.roomProfiles[room.level].listRoom.size()) - 1);
    }

    AddMissing(zone.cleaners, fresh.cleaners);
    for (foundation::CleanerJson& cleaner : zone.cleaners) {
        ClampLadder(cleaner.level, cleaner.manyLevelIsUpgradeCleaner, profile.cleanerSO.TopLevel());
    }
}

/// What setting up a new hotel gives each of its zones: the room-upgrade turn, at the first room.
void GiveFirstTurn(ZoneJson& zone) {
    if (zone.rooms.empty()) return;
    foundation::RoomJson& first = zone.rooms.front();
    // The same condition as in ZoneCtrl::GiveTurn: a room without a level left gets no turn.
    if (first.level < ZoneProfile::Load(zone.id).Room(first.id).TopLevel()) first.isUpgraded = 1;
}

void RepairLobby(LobbyJson& lobby, const LobbyJson& fresh) {
    const LobbyProfile& tables = LobbyProfile::Load();
    AddMissing(lobby.deskJson.receptionist, fresh.deskJson.receptionist);

    std::vector<foundation::LoaderJson>& loaders = lobby.storageJson.loaders;
    AddMissing(loaders, fresh.storageJson.loaders);
    for (foundation::LoaderJson& loader : loaders) {
        // All loaders share one level.
        loader.level = loaders[0].level;
        // The first pass brings loaders[0] into range, so the others copy a level that already
        // fits. The levels on offer remain each loader's own.
        ClampLadder(loader.level, loader.manyLevelIsUpgradeLoader, tables.loaderSO.TopLevel());
    }

    AddMissing(lobby.parkingJson.parkingManJsons, fresh.parkingJson.parkingManJsons);
    ClampLadder(lobby.parkingJson.level, lobby.parkingJson.manyLevelUp, tables.parkingSO.TopLevel());
}

void RepairHotel(HotelJson& hotel, const HotelJson& fresh) {
    hotel.isOpened = 1;
    Clamp(hotel.level, 1, ExpSO::Load().TopLevel());
    for (int* amount : {&hotel.cashAmount, &hotel.totalCashAmount, &hotel.gemAmount, &hotel.expAmount}) {
        NotNegative(*amount);
    }
    // A hotel that has been set up hands out no more first turns, so a zone added since gets its own here.
    const std::size_t saved = hotel.zones.size();
    Extend(hotel.zones, fresh.zones);
    // Covers just the zones that were appended: with three saved and five fresh, those are 3 and
    // 4.
    for (std::size_t i = saved; i < hotel.zones.size(); ++i) GiveFirstTurn(hotel.zones[i]);
    for (std::size_t i = 0; i < fresh.zones.size(); ++i) RepairZone(hotel.zones[i], fresh.zones[i]);
    RepairLobby(hotel.lobbyJson, fresh.lobbyJson);
}

}  // namespace

foundation::UserJson InitSave(const HotelJson& hotel, int skinCount) {
    foundation::UserJson user;
    for (const char* step : kTutorialSteps) user.AddToutorial(static_cast<int>(user.toutorials.size()), step);
    // The list is indexed by hotel id, so a hotel with id 2 is preceded by blank entries 0 and 1.
    while (std::ssize(user.hotelList) < hotel.id)
        user.hotelList.push_back({.id = static_cast<int>(user.hotelList.size())});
    user.hotelList.push_back(hotel);
    user.AddSkinToJson(skinCount);
    return user;
}

void Repair(foundation::UserJson& user, const foundation::UserJson& fresh, int idHotel) {
    Extend(user.toutorials, fresh.toutorials);
    Extend(user.listSkins, fresh.listSkins);
    // After the skins are filled up, so that a choice is judged by the full list.
    if (user.idSkin < 0 || user.idSkin >= std::ssize(user.listSkins)) user.idSkin = 0;
    user.levelAbility = std::max(user.levelAbility, 1);
    NotNegative(user.coinUpgradeAbility);

    Extend(user.hotelList, fresh.hotelList);
    // The fresh list reaches up to this hotel's id, so the entry exists once the list is extended.
    // Other hotels' entries are not checked here.
    RepairHotel(user.hotelList.at(idHotel), fresh.hotelList.at(idHotel));
    user.CheckUser();
}

}  // namespace hotel
