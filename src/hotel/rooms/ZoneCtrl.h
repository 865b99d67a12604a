#pragma once

#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

struct ZoneProfile;

/// A wing of the hotel. It sells its rooms one after the other, then passes the turn to upgrade from room to room.
///
/// Its object stays active. Its "Opened" branch, which its pad unlocks, holds the rooms, a CleanerManager, a
/// ToiletController and the pads of later zones.
class ZoneCtrl : public Component {
public:
    /// Its index in the scene, the table and the record.
    int id = 0;
    /// What the camera shows when it opens.
    Ref<Object> objCenter;

    // Found.
    Refs<RoomCtrl> rooms;
    Ref<CleanerCtrl> cleanerCtrl;
    Ref<ToiletController> toiletController;
    Refs<ZoneBuyPoint> buyPoints;

    Saved<foundation::ZoneJson> zoneJson;

    const ZoneProfile& Profile() const;
    bool IsOpened() const { return zoneJson->isOpened != 0; }
    foundation::ZoneOutline Outline() const;

    void SetValue(const foundation::ZoneJson& saved);
    /// Restores the pads of later zones, once every zone has its record.
    void LoadBuyPoint();
    /// Tells the storage, the car park and the world map what this zone's being open, or closed, means for them.
    void UnlockZone() const;

    /// Shows the pad of the first room not bought.
    void CheckRoomBuyPoint() const;
    /// Shows the upgrade pad of the room whose turn it is, once all are bought and the first cleaner is hired.
    void CheckRoom() const;
    /// Passes the turn on from a room that has been upgraded. A full round earns the cleaner an upgrade.
    void SetIsUpgradedRoom(const RoomCtrl& room);

private:
    void OnFindReferences() override;
    void OnEnable() override;

    void CheckEnoughToExpand() const;
    void GiveTurn(const RoomCtrl& room) const;

    bool upgrade = false;
};

}  // namespace hotel
