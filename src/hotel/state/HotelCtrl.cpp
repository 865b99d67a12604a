/*
 * Finds the hotel's parts in the scene, hands them their pieces of the saved record at the first
 * frame, and describes a new hotel from the same parts. The record is bound before anything else,
 * since the zones consult it while they are restored. LoadManager asks for FirstRecord while it
 * loads the save, so that method draws on the found parts and the tables, not on hotelJson.
 */
#include "hotel/state/HotelCtrl.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/parking/ParkingManCtrl.h"
#include "hotel/parking/ParkingManager.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"
#include "hotel/tables/LobbyProfile.h"
#include "hotel/toilets/LoaderCtrl.h"

namespace hotel {

void HotelCtrl::OnFindReferences() {
    constexpr auto kEverywhere = engine::Search::IncludeInactive;
    listZones = engine::FindAll<ZoneCtrl>(kEverywhere);
    rooms = engine::FindAll<RoomCtrl>(kEverywhere);
    cleaners = engine::FindAll<CleanerCtrl>(kEverywhere);
    deskManager = engine::Find<DeskManager>(kEverywhere);
    storageCtrl = engine::Find<StorageCtrl>(kEverywhere);
    parkingManager = engine::Find<ParkingManager>(kEverywhere);
}

void HotelCtrl::OnFirstFrame() {
    const SaveBatch batch(Writer());
    // Binds the writer's own entry, not a copy, so later writes show here as well.
    hotelJson.Bind(Writer().userJson.hotelList.at(id));
    // Whatever "IsLoginGooglePlay" says: there is no sign-in service to bring the balances from the cloud copy
    // instead, and the run state keeps nothing until it has them.
    GameManager::Instance()->SetValueJson(*hotelJson);

    const foundation::LobbyJson& lobby = hotelJson->lobbyJson;
    if (deskManager) deskManager->SetValue(lobby.deskJson);
    SetValueZones();
    if (storageCtrl) storageCtrl->SetValue(lobby.storageJson);
    if (parkingManager) parkingManager->SetValue(lobby.parkingJson);
    // The game ended over the design picker: the free design, which stood in, is the one taken.
    for (const auto& room : rooms) {
        if (room->IsChoosingDesign()) room->KeepDesign(0);
    }
}

void HotelCtrl::SetValueZones() {
    for (const auto& zone : listZones) zone->SetValue(hotelJson->zones.at(zone->id));
    // A second loop, because a pad reads the record of the zone it belongs to, which may come
    // later in the list than the zone that holds the pad.
    for (const auto& zone : listZones) zone->LoadBuyPoint();
    // Set last: the zones give out the first upgrade turn only while this is still 0.
    if (hotelJson->isSetValue == 0) Writer().SaveIsSetValueHotel(id);
}

bool HotelCtrl::IsZoneOpen(int idZone) const { return hotelJson->zones.at(idZone).isOpened != 0; }

foundation::HotelJson HotelCtrl::FirstRecord() const {
    foundation::HotelJson hotel{.id = id, .isOpened = 1};
    for (const auto& zone : listZones) hotel.AddZones(zone->Outline());
    // Zones are looked up with their id as the index. If the scene yields 2, 0, 1, sorting makes
    // zones.at(1) zone 1; the ids must run from 0 without gaps.
    std::ranges::sort(hotel.zones, {}, &foundation::ZoneJson::id);

    const LobbyProfile& tables = LobbyProfile::Load();
    foundation::LobbyJson& lobby = hotel.lobbyJson;
    if (storageCtrl) {
        for (const auto& loader : storageCtrl->loaderCtrls) {
            lobby.storageJson.AddLoader({loader->id, tables.loaderSO.level[0].price});
        }
    }
    if (deskManager) {
        for (const auto& receptionist : deskManager->receptionistCtrlList) {
            lobby.deskJson.AddReceptionist({receptionist->id, tables.receptionistSO.level[0].price});
        }
    }
    lobby.parkingJson.purchareAmount = tables.parkingSO.level[0].purchareAmount;
    if (parkingManager && parkingManager->parkingManCtrl) {
        lobby.parkingJson.AddParkingMan({parkingManager->parkingManCtrl->id, tables.parkingManProfile.purchaseAmount});
    }
    return hotel;
}

}  // namespace hotel
