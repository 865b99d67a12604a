#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"
#include "foundation/core/Singleton.h"
#include "pool/annex/ZoneController.h"

namespace pool {

class CleanController;

/// A room of the annex, below its ZoneController. No guest stays here: it is bought and upgraded for stars.
class RoomController : public ZonePart {
public:
    /// One way to furnish it.
    struct Option {
        std::string id;
        Ref<Object> interior;
        /// For its card in the upgrade panel.
        engine::Sprite picture;
    };

    /// From 1.
    explicit RoomController(int id) : id(id) {}

    const int id;
    /// "0" when bought, "1" after the first upgrade, and "20" to "22", "30" to "32" and so on up to "52" for the cards.
    std::vector<Option> options;
    /// Optional, both: shown while the lights are on.
    Ref<Object> lightOff;
    Ref<Object> loveVfx;

    // Found, if it has them.
    Refs<Indicator> indicators;
    Ref<MoneyManager> moneyCollector;

    bool isFilled = false;
    bool isCleaned = true;
    bool playerInRoom = false;

    const RoomData& Data() const { return Zone().zoneData.roomsData.at(id - 1); }
    std::string StringId() const override;
    /// Shows that interior and no other. Unless it is kept, it is only a preview.
    void ActivateRoom(std::string_view option, bool keep);
    /// The interior that is kept.
    const std::string& LevelId() const { return levelId; }

    void RoomDirty();
    /// Sends the cleaner to the first dirty spot or, when there is none, home. Call it until the room is clean.
    void RoomClean(CleanController* cleaner);
    void CollectMoney(Vec3 start) const;
    void LightOn() const { SetShown({lightOff, loveVfx}, true); }
    void LightOff() const { SetShown({lightOff, loveVfx}, false); }

    void Restore() override;
    void SaveData() const override;

private:
    void OnFindReferences() override;
    int Price() const override { return Data().moneyAmountToUnlock; }

    std::string levelId = "0";
};

/// Knows the rooms below it.
class RoomsManager : public foundation::Singleton<RoomsManager> {
public:
    // Found.
    Refs<RoomController> roomControllers;

    Refs<RoomController> dirtyRooms;

    Ref<RoomController> GetAvailableRoom() const;
    Ref<RoomController> GetDirtyRoom() const { return dirtyRooms.empty() ? nullptr : dirtyRooms.front(); }
    /// Previews that interior in every room.
    void PickLevel(std::string_view option) const;

private:
    void OnFindReferences() override { roomControllers = FindParts<RoomController>(*this); }
};

/// A room's door, below it and beside a trigger.
class RoomDoor : public Component {
public:
    /// It has the bools "open" and "close".
    Ref<Animator> animator;
    /// Optional.
    Ref<Object> lockDoor;

    void OpenDoor() const { SetOpen(true); }
    void CloseDoor() const { SetOpen(false); }
    void LockRoomDoor() const { SetShown(lockDoor, true); }
    void UnlockRoomDoor() const { SetShown(lockDoor, false); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetOpen(bool open) const;
};

/// Furniture that shows dirt.
class ObjectToClean : public Component {
public:
    /// The stains, which grow from nothing and shrink away.
    Refs<Object> skins;

    void Dirty(bool dirty);

private:
    void OnCreate() override;
};

}  // namespace pool
