#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

/// The hotel's root. At its first frame it hands each part of the saved hotel to the component that owns it, which
/// then hides whatever is not bought yet: so a scene leaves staff, rooms and closed zones active.
class HotelCtrl : public foundation::MoskSingleton<HotelCtrl> {
public:
    /// Its index in the user record.
    int id = 0;

    // Found, anywhere in the scene. Only the zones must be there.
    Refs<ZoneCtrl> listZones;
    Refs<RoomCtrl> rooms;
    Refs<CleanerCtrl> cleaners;
    Ref<DeskManager> deskManager;
    Ref<StorageCtrl> storageCtrl;
    Ref<ParkingManager> parkingManager;

    Saved<foundation::HotelJson> hotelJson;

    bool IsZoneOpen(int idZone) const;
    /// The record of this hotel as a new player finds it.
    foundation::HotelJson FirstRecord() const;

private:
    int Order() const override { return order::kRoot; }
    void OnFindReferences() override;
    void OnFirstFrame() override;

    void SetValueZones();
};

}  // namespace hotel
