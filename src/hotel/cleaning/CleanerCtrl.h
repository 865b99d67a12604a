#pragma once

#include <functional>

#include "foundation/core/Bus.h"
#include "hotel/Forward.h"
#include "hotel/state/Saved.h"
#include "hotel/tables/ZoneProfile.h"

namespace hotel {

/// A zone's cleaner. It cleans the nearest dirty room of any zone, spot by spot, and then goes back to its post.
/// Its object is tagged "Cleaner" and carries a NavAgent, a trigger and a CleanManager.
class CleanerCtrl : public Component {
public:
    /// Bools "Walk" and "Clean".
    Ref<Animator> anim;
    /// Its post, which is not its child.
    Ref<Object> cleanerPos;
    /// Optional: dresses it for a level from 0 to 2.
    std::function<void(int level)> dress;

    // Found.
    /// That of its zone.
    int id = 0;
    Ref<CleanerBuyPoint> buyPoint;
    Ref<UpgradeCleaner> upgradeCleaner;

    Saved<foundation::CleanerJson> cleanerJsonProfile;

    const CleanerSO& Table() const { return ZoneProfile::Load(id).cleanerSO; }
    bool IsHired() const { return cleanerJsonProfile->isUnlocked != 0; }

    void SetValue(const std::vector<foundation::CleanerJson>& cleanerJsons);
    /// Tells the upgrade pads whether it is hired.
    void Unlock();
    /// Takes the look and the speed of its level.
    void SetMeshCleaner();
    /// Looks for work, unless it has some.
    void FindDirtyRooms();

private:
    void OnFindReferences() override;
    void OnFirstFrame() override { FindDirtyRooms(); }
    void OnUpdate() override;

    void FindDirtyObjInRoom();

    Ref<engine::NavAgent> agent;
    Ref<RoomCtrl> dirtyRoom;
    Ref<CleanIndicator> dirtyObj;
    bool hasReachedDestination = true;
};

/// The parent of a zone's cleaner and its two pads. It shows the hiring pad once the zone has three rooms.
class CleanerManager : public Component {
private:
    void OnFindReferences() override;

    // It hears these while its zone is still closed, too.
    bus::Subscription unlock;
    bus::Subscription notUnlock;
};

}  // namespace hotel
