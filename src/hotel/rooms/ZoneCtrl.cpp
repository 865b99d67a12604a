/*
 * Restores a zone from its saved record and runs two queues over its rooms: the order in which
 * they are bought and the turn to upgrade. SetValue binds the record first, since the later steps
 * read it, and then hands it on to the rooms, the cleaner and the toilets. The turn is kept in the
 * record as a room's isUpgraded flag, which is set through the writer, and CheckRoom turns that
 * flag into pads.
 */
#include "hotel/rooms/ZoneCtrl.h"

#include <algorithm>

#include "foundation/travel/WorldMap.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/Writer.h"
#include "hotel/toilets/ToiletController.h"

namespace hotel {
namespace {

bool IsBought(const Ref<RoomCtrl>& room) { return room->IsOpened(); }

bool HasTurn(const Ref<RoomCtrl>& room) {
    // The flag alone is not enough: a room at its top level has nothing left to sell.
    return room->roomJsonProfile->isUpgraded != 0 && room->Level() < room->Table().TopLevel();
}

}  // namespace

void ZoneCtrl::OnFindReferences() {
    rooms = FindParts<RoomCtrl>(*this);
    cleanerCtrl = FindPart<CleanerCtrl>(*this);
    toiletController = FindPart<ToiletController>(*this);
    buyPoints = FindParts<ZoneBuyPoint>(*this);
}

void ZoneCtrl::OnEnable() {
    bus::ListenWhileEnabled(keys::CheckEnoughToExpand, this, &ZoneCtrl::CheckEnoughToExpand);
    bus::ListenWhileEnabled(keys::IsUpgraded, this, [this] {
        // Nothing here clears it again, so one message lasts for the life of the component.
        upgrade = true;
        CheckRoom();
    });
}

const ZoneProfile& ZoneCtrl::Profile() const { return ZoneProfile::Load(id); }

foundation::ZoneOutline ZoneCtrl::Outline() const {
    const ZoneProfile& profile = Profile();
    foundation::ZoneOutline outline{id, profile.moneyToExpandZone, profile.toiLetSo.moneyToOpen};
    for (const auto& room : rooms) {
        outline.rooms.push_back({room->id, profile.Room(room->id).roomProfiles[RoomSO::kFirstLevel].moneyToBuild});
    }
    if (cleanerCtrl) outline.cleaner = {id, profile.cleanerSO.level[0].price};
    return outline;
}

void ZoneCtrl::SetValue(const foundation::ZoneJson& saved) {
    zoneJson.Bind(saved);
    UnlockZone();
    for (const auto& room : rooms) room->SetValue(saved);
    // The turn starts at the first room when the hotel is first set up. Where it stopped, at a room that had no level
    // left, it stays stopped.
    if (!rooms.empty() && HotelCtrl::Instance()->hotelJson->isSetValue == 0) GiveTurn(*rooms.front());
    if (cleanerCtrl) cleanerCtrl->SetValue(saved.cleaners);
    if (toiletController) toiletController->SetValue(saved.toiletJson);
    CheckRoomBuyPoint();
    CheckRoom();
}

void ZoneCtrl::LoadBuyPoint() {
    // The amount comes from the record of the pad's own zoneCtrl, which need not be this zone.
    for (const auto& pad : buyPoints) pad->Restore(pad->zoneCtrl->zoneJson->purchareAmount);
    CheckEnoughToExpand();
}

void ZoneCtrl::CheckEnoughToExpand() const {
    for (const auto& pad : buyPoints) pad->CheckEnoughToExpand();
}

void ZoneCtrl::UnlockZone() const {
    const bool isOpen = IsOpened();
    if (id == 1 && isOpen) bus::Send(keys::OpenBuyPointLoader, 0);
    if (id == 1 && isOpen) PutOnMap(foundation::MapPlace::Pool);
    if (id == 2 && isOpen) bus::Send(keys::OpenBuyPointParking);
    if (id == 4) bus::Send(isOpen ? keys::OpenBuyPointLoader : keys::DeActivateBuyPointLoader, 1);
    if (id == 5) bus::Send(isOpen ? keys::OpenBuyPointParkingMan : keys::CloseBuyPointParkingMan);
}

void ZoneCtrl::CheckRoomBuyPoint() const {
    const auto next = std::ranges::find_if_not(rooms, IsBought);
    if (next != rooms.end()) (*next)->buyPoint->Reveal();
}

void ZoneCtrl::CheckRoom() const {
    const bool isUpgrading = upgrade && std::ranges::all_of(rooms, IsBought);
    for (const auto& room : rooms) room->upgradeRoom->SetAmountBuy(isUpgrading && HasTurn(room));
}

void ZoneCtrl::SetIsUpgradedRoom(const RoomCtrl& room) {
    Writer().SaveRoomIsUpgrade(HotelId(), id, room.id, 0);
    // The room is found by its address and must be one of this zone's, because the + 1 relies on a
    // match.
    auto next = std::ranges::find(rooms, &room, &Ref<RoomCtrl>::Get) + 1;
    // With three rooms, the step after rooms[2] is the end: the cleaner gets its offer and the
    // turn goes back to rooms[0].
    if (next == rooms.end()) {
        if (cleanerCtrl) cleanerCtrl->upgradeCleaner->Offer();
        next = rooms.begin();
    }
    GiveTurn(**next);
    CheckRoom();
}

void ZoneCtrl::GiveTurn(const RoomCtrl& room) const {
    // Looks no further than this room: if it has no level left, no flag is written and no later
    // room is tried.
    if (room.Level() < room.Table().TopLevel()) Writer().SaveRoomIsUpgrade(HotelId(), id, room.id, 1);
}

}  // namespace hotel
