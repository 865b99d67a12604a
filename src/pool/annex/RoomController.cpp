/*
 * Runs the annex's rooms: which interior each one shows, whether it is clean or visited by the
 * player, and how its door answers to those who come near. RoomDirty puts a room on the manager's
 * dirty list and RoomClean takes it off, while the door's trigger keeps `playerInRoom`.
 * GetAvailableRoom passes over a room that is dirty or has the player in it.
 */
#include "pool/annex/RoomController.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "foundation/core/Tags.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Cleaner.h"
#include "pool/cleaning/Indicator.h"

namespace pool {

void RoomController::OnFindReferences() {
    ZonePart::OnFindReferences();
    indicators = FindParts<Indicator>(*this);
    moneyCollector = FindPart<MoneyManager>(*this);
}

// If the zone's id is 2, room 3 gives `2Room3`, and its interior is saved under `2Room3level`.
// Another format here would lose touch with what players have saved.
std::string RoomController::StringId() const { return fmt::format("{}Room{}", Zone().Id(), id); }

void RoomController::Restore() {
    ZonePart::Restore();
    ActivateRoom(engine::Prefs::GetString(StringId() + "level", "0"), true);
}

void RoomController::SaveData() const {
    ZonePart::SaveData();
    engine::Prefs::SetString(StringId() + "level", levelId);
}

void RoomController::ActivateRoom(std::string_view option, bool keep) {
    // A preview leaves `levelId` alone, so the kept interior is still the one that gets saved. An
    // id that no option has hides them all.
    if (keep) levelId = option;
    for (const Option& each : options) each.interior->SetActive(each.id == option);
}

void RoomController::RoomDirty() {
    for (const auto& indicator : indicators) indicator->SetDirty(true);
    isCleaned = false;
    RoomsManager::Instance()->dirtyRooms.emplace_back(this);
}

void RoomController::RoomClean(CleanController* cleaner) {
    const auto spot = FirstThat(indicators, &Indicator::IsDirty);
    if (!spot) {
        isCleaned = true;
        // Removes every mention of this room, even if RoomDirty has listed it twice.
        std::erase(RoomsManager::Instance()->dirtyRooms, Ref<RoomController>(this));
    }
    if (!cleaner) return;
    // The spot stays dirty here; a later call moves on once its indicator is clean.
    cleaner->animator->SetFloat("clean", spot ? 1.0f : 0.0f);
    cleaner->agent->SetDestination(spot ? spot->Position() : cleaner->Self().Parent()->Position());
}

void RoomController::CollectMoney(Vec3 start) const { moneyCollector->Collect(start); }

Ref<RoomController> RoomsManager::GetAvailableRoom() const {
    return FirstThat(roomControllers, [](const RoomController& room) {
        return room.IsUnlocked() && room.isCleaned && !room.isFilled && !room.playerInRoom;
    });
}

void RoomsManager::PickLevel(std::string_view option) const {
    for (const auto& room : roomControllers) room->ActivateRoom(option, false);
}

void RoomDoor::SetOpen(bool open) const {
    animator->SetBool("open", open);
    animator->SetBool("close", !open);
}

void RoomDoor::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kCustomer)) OpenDoor();
}

void RoomDoor::OnTriggerStay(Collider& other) {
    RoomController& room = *Self().GetInParents<RoomController>();
    const bool admitsPlayer = other.HasTag(tags::kPlayer) && !room.isFilled;
    // Checked during the stay and not just on entry, so a player already waiting at the door gets
    // in once `isFilled` turns false.
    if (admitsPlayer) room.playerInRoom = true;
    if (admitsPlayer || other.HasTag(tags::kCleaner)) OpenDoor();
}

void RoomDoor::OnTriggerExit(Collider& other) {
    const bool isPlayer = other.HasTag(tags::kPlayer);
    if (isPlayer) Self().GetInParents<RoomController>()->playerInRoom = false;
    if (isPlayer || other.HasTag(tags::kCleaner) || other.HasTag(tags::kCustomer)) CloseDoor();
}

void ObjectToClean::OnCreate() {
    for (const auto& skin : skins) skin->SetLocalScale(0);
}

void ObjectToClean::Dirty(bool dirty) {
    // Stops a change that is still running, or growing and shrinking would both set the scale.
    KillTweens();
    for (const auto& skin : skins) {
        Play(engine::tween::Scale(skin, dirty ? 1.0f : 0.0f, 1));
        if (!dirty) ShowSparkle(skin->Position());
    }
}

}  // namespace pool
