/*
 * Runs a zone's cleaner from its saved state to its daily work. SetValue binds the saved record,
 * which the look, the speed and the pads then read. FindDirtyRooms claims a room,
 * FindDirtyObjInRoom takes its spots one after another, and OnUpdate moves on when the current
 * spot is no longer dirty. The parent component links the cleaner and its pads, and opens or hides
 * the hiring pad by zone.
 */
#include "hotel/cleaning/CleanerCtrl.h"

#include <limits>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/HotelCtrl.h"

namespace hotel {

void CleanerCtrl::OnFindReferences() {
    id = Ref<ZoneCtrl>(Self().GetInParents<ZoneCtrl>())->id;
    agent = Self().Require<engine::NavAgent>();
    agent->angularSpeed = kStaffTurningSpeed;
}

void CleanerCtrl::SetValue(const std::vector<foundation::CleanerJson>& cleanerJsons) {
    // Binding comes first: the calls below read the record, and `id` must already be that of the
    // zone.
    cleanerJsonProfile.Bind(cleanerJsons, id);
    SetMeshCleaner();
    buyPoint->Restore(cleanerJsonProfile->purchareAmount);
    Unlock();
}

void CleanerCtrl::Unlock() {
    upgradeCleaner->Refresh();
    if (id == 0 && IsHired()) bus::Send(keys::IsUpgraded);
}

void CleanerCtrl::SetMeshCleaner() {
    const int level = cleanerJsonProfile->level;
    agent->speed = Table().level.at(level).speed;
    if (dress) dress(level);
}

void CleanerCtrl::FindDirtyRooms() {
    if (dirtyRoom) return;

    float best = std::numeric_limits<float>::max();
    for (const auto& room : HotelCtrl::Instance()->rooms) {
        if (!room->IsDirty() || room->isCleaning || !room->FirstDirtySpot()) continue;
        const float distance = engine::Distance(Position(), room->Position());
        // Ties go to the later room: at distances 4, 7 and 4 the third is taken.
        if (distance > best) continue;
        best = distance;
        dirtyRoom = room;
    }
    if (!dirtyRoom) return agent->SetDestination(cleanerPos->Position());
    // The claim makes other cleaners' searches pass over this room.
    dirtyRoom->isCleaning = true;
    FindDirtyObjInRoom();
}

// With no spot left it drops the room and searches again. The two methods don't circle endlessly,
// as FindDirtyRooms picks a room that still has a dirty spot.
void CleanerCtrl::FindDirtyObjInRoom() {
    dirtyObj = dirtyRoom->FirstDirtySpot();
    if (dirtyObj) return agent->SetDestination(dirtyObj->Position());
    dirtyRoom = nullptr;
    FindDirtyRooms();
}

// An idle cleaner starts no search here; it waits for a call of FindDirtyRooms.
void CleanerCtrl::OnUpdate() {
    // The spot may have been cleaned by anyone, or have gone with the room's old design.
    if (dirtyRoom && !(dirtyObj && dirtyObj->IsDirty())) FindDirtyObjInRoom();

    const bool hasArrived = agent->Arrived();
    if (hasArrived && !hasReachedDestination && dirtyObj) engine::log::Info("StartCleanCount");
    hasReachedDestination = hasArrived;
    anim->SetBool("Walk", !hasArrived);
    anim->SetBool("Clean", hasArrived && dirtyObj);
    // Without work, it takes the facing of its post once it stands there.
    if (hasArrived && !dirtyRoom && Self().Rotation() != cleanerPos->Rotation()) {
        Self().SetRotation(cleanerPos->Rotation());
    }
}

void CleanerManager::OnFindReferences() {
    const Ref<CleanerCtrl> cleaner = FindPart<CleanerCtrl>(*this);
    cleaner->buyPoint = FindPart<CleanerBuyPoint>(*this);
    cleaner->buyPoint->cleanerCtrl = cleaner;
    cleaner->upgradeCleaner = FindPart<UpgradeCleaner>(*this);
    cleaner->upgradeCleaner->cleanerCtrl = cleaner;

    unlock = bus::Listen(keys::UnlockBuyPointCleaner, this, [cleaner](int idZone) {
        if (idZone == cleaner->id) cleaner->buyPoint->Reveal();
    });
    notUnlock = bus::Listen(keys::NotUnlockBuyPointCleaner, this, [cleaner](int idZone) {
        if (idZone == cleaner->id) cleaner->buyPoint->Self().SetActive(false);
    });
}

}  // namespace hotel
