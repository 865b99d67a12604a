/*
 * Fits the common buying steps of BuyPoint to zones, rooms, cleaners and toilets. Each pad asks
 * its owner whether it is already bought, saves part payments under the owner's ids, and in Unlock
 * records the purchase before touching the scene. Unlock returns the experience figure from the
 * tables for rooms and cleaners, and 0 for zones and toilets.
 */
#include "hotel/pads/ZonePads.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"
#include "hotel/toilets/ToiletController.h"
#include "hotel/tutorial/Introductions.h"
#include "online/Analytics.h"

namespace hotel {

// The search starts from the object to unlock, because the pad's own parents lead to the zone it
// stands in. An empty list makes at() throw.
void ZoneBuyPoint::OnFindReferences() { zoneCtrl = objToUnlock.at(0)->GetInParents<ZoneCtrl>(); }

bool ZoneBuyPoint::IsOwned() const { return zoneCtrl->IsOpened(); }

// Relies on zone ids following the order of opening: the pad of zone 6 asks about zone 5.
bool ZoneBuyPoint::IsPreviousZoneOpen() const { return HotelCtrl::Instance()->IsZoneOpen(zoneCtrl->id - 1); }

bool ZoneBuyPoint::IsLevelReached() const {
    return GameManager::Instance()->levelExp >= zoneCtrl->Profile().starToOpenZone;
}

void ZoneBuyPoint::CheckEnoughToExpand() {
    // Sets the lock both ways, so a pad that no longer meets both conditions is locked again.
    SetCheckUnlock(IsLevelReached() && IsPreviousZoneOpen());
    if (textLock) textLock->Set(zoneCtrl->Profile().starToOpenZone);
}

void ZoneBuyPoint::SavePurchase() { Writer().SavePurchaseAmountZone(HotelId(), zoneCtrl->id, PurchaseAmount()); }

int ZoneBuyPoint::Unlock() {
    const int id = zoneCtrl->id;
    Writer().SaveUnlockZone(HotelId(), id);
    bus::Send(keys::CheckEnoughToExpand);
    zoneCtrl->UnlockZone();
    // An offer is saved, so unlike what UnlockZone sends it is made only once.
    if (id == 5 || id == 7) bus::Send(keys::OpenUpgradeLoader);
    if (id == 6 || id == 8) bus::Send(keys::OpenUpgradeParking);
    if (const auto introductions = Introductions::Instance(); introductions && id == 1) introductions->TutMap();
    online::LogEvent("zone_unlock", {{"zone", id}});
    // The same unlock is logged a second time with the id in the event's name, so zone 5 also
    // gives "unlock_zone_5".
    online::LogEvent(fmt::format("unlock_zone_{}", id));
    return 0;
}

Object& ZoneBuyPoint::Subject() const { return *zoneCtrl->objCenter; }

bool RoomBuyPoint::IsOwned() const { return room->IsOpened(); }

void RoomBuyPoint::SavePurchase() {
    Writer().SavePurchaseAmountRoom(HotelId(), room->zoneCtrl->id, room->id, PurchaseAmount());
}

int RoomBuyPoint::Unlock() {
    Writer().SaveRoomIsOpened(HotelId(), room->zoneCtrl->id, room->id);
    // LoadOpenedRoom reads the room's record, for its design and for whether it is open, so the
    // save has to come first.
    room->LoadOpenedRoom();
    return room->Profile().exp;
}

Object& RoomBuyPoint::Subject() const { return room->Self(); }

bool CleanerBuyPoint::IsOwned() const { return cleanerCtrl->IsHired(); }

void CleanerBuyPoint::SavePurchase() {
    // The cleaner's one id fills both places where a room passes its zone's id and its own.
    Writer().SavePurchaseAmountUpgradeCleaner(HotelId(), cleanerCtrl->id, cleanerCtrl->id, PurchaseAmount());
}

int CleanerBuyPoint::Unlock() {
    Writer().SaveCleanerUnlock(HotelId(), cleanerCtrl->id, cleanerCtrl->id);
    cleanerCtrl->Unlock();
    // Hiring earns the figure of the table's first entry, whatever the later levels hold.
    return cleanerCtrl->Table().level[0].expEarn;
}

Object& CleanerBuyPoint::Subject() const { return cleanerCtrl->Self(); }

bool ToiletBuyPoint::IsOwned() const { return toiLetCtrl->IsOpened(); }

void ToiletBuyPoint::SavePurchase() {
    Writer().SavePurchaseAmountToilet(HotelId(), toiLetCtrl->idZone, PurchaseAmount());
}

int ToiletBuyPoint::Unlock() {
    Writer().SaveUnlockToilet(HotelId(), toiLetCtrl->idZone);
    return 0;
}

Object& ToiletBuyPoint::Subject() const { return toiLetCtrl->Self(); }

}  // namespace hotel
