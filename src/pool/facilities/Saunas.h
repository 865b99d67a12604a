#pragma once

#include <array>

#include "foundation/core/Singleton.h"
#include "pool/carrying/Receiver.h"
#include "pool/guests/GuestCouple.h"

namespace pool {

/// A sauna for one couple, who leave it dirty until one sauna item is delivered. Its object carries a trigger over the
/// inside. Its receiver lies below it, but clear of that trigger, since no couple is sent in while the player is.
class SaunaRoomController : public Component, public Stock {
public:
    Ref<Object> opened;
    std::array<Ref<Object>, 2> points;
    Ref<MoneyManager> moneyManager;
    /// Optional: it has the bool "isOpen", which is true while a couple sweats.
    Ref<Animator> animator;
    /// The steam, shown while a couple sweats.
    Ref<Object> effect;
    /// A barrier across the door, enabled from the moment that a couple is sent in.
    Ref<Collider> lockRoom;

    // Found.
    Ref<ReceiveEndingPointController> receiveEndingPointController;

    bool IsAvailable() const { return opened->ActiveSelf() && !isFilled && !dirty && !playerInRoom; }
    bool IsDirty() const { return dirty; }
    void Reserve();
    void SaunaTime() { SetSteaming(true); }
    /// The couple's time is up.
    void Dirty();

    int Remaining() const override { return dirty ? 0 : 1; }
    int Capacity() const override { return 1; }
    void Refill() override;

private:
    void OnFindReferences() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetSteaming(bool steaming);

    bool isFilled = false;
    bool dirty = false;
    bool playerInRoom = false;
};

/// Sends waiting couples into the saunas below it.
class SaunaMananger : public foundation::Singleton<SaunaMananger> {
public:
    SaunaWaitPointController waitPoints;

    // Found.
    Refs<SaunaRoomController> roomControllers;

    CoupleQueue waitCouples;
    /// In the order in which they got dirty.
    Refs<SaunaRoomController> dirtyRooms;
    /// While this is set, nobody gets in.
    bool isTut = false;

    Ref<SaunaRoomController> GetAvailableRoom() const {
        return FirstThat(roomControllers, &SaunaRoomController::IsAvailable);
    }
    Ref<SaunaRoomController> GetDirtySaunaRoom() const { return dirtyRooms.empty() ? nullptr : dirtyRooms.front(); }

private:
    void OnFindReferences() override { roomControllers = FindParts<SaunaRoomController>(*this); }
    void OnUpdate() override;
};

}  // namespace pool
