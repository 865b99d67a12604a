#include "hotel/state/LoadManager.h"

#include "hotel/state/UserRecord.h"
#include "hotel/state/Writer.h"

namespace hotel {

foundation::UserJson& LoadManager::User() const { return Writer().userJson; }

void LoadManager::OnCreateInstance() {
    const foundation::UserJson fresh = InitSave(HotelCtrl::Instance()->FirstRecord(), skinCount);
    Writer().LoadJson([&] { return foundation::UserJson(fresh); });
    Repair(User(), fresh, HotelId());
}

void LoadManager::OnFirstFrame() {
    // Later in this step, when the hotel is restored and the panels have had their own first frame.
    Invoke("Announce", 0, [] { Writer().Announce(); });
}

}  // namespace hotel
