#pragma once

#include "engine/scene/Signal.h"
#include "hotel/Forward.h"

namespace foundation {
struct DeskJson;
}

namespace hotel {

/// The front desk, which checks in the head of the queue while the player or a receptionist stands at it. Its object
/// carries a trigger that covers the staff side and the first place of the queue, and no other.
class DeskManager : public Component {
public:
    Ref<CustomerSpawner> customerSpawner;
    Ref<MoneyCollector> moneyCollector;
    /// Where the bills appear.
    Ref<Object> customerStandPos;
    /// Its one clip is the check-in, and ends in the event "KeyFillComplete". The desk enables and rewinds it.
    Ref<Animator> keyFill;

    // Found, anywhere in the scene.
    Refs<ReceptionistCtrl> receptionistCtrlList;

    // For the tutorials.
    /// Check-ins pay nothing.
    bool doingTut = false;
    /// The player's arrival starts no check-in.
    bool checkin = false;
    /// Just before the couple sets off for the room.
    engine::Signal<Multiple&, RoomCtrl&> checkingIn;
    /// A couple waits, no room is free, and this one is dirty.
    engine::Signal<RoomCtrl&> blockedByDirt;

    void SetValue(const foundation::DeskJson& deskJson);
    /// Starts a check-in if there is a couple, someone to serve it and a free room.
    void CheckRoomsAvailable();
    bool IsReceptionistOnDesk() const;

private:
    void OnFindReferences() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Each one adds to the last.
    void SetHotelIncome(int bonus) { hotelIncome += bonus; }
    void SendCustomerToRoom(RoomCtrl& chosen);
    void FillKeyComplete();

    Ref<Multiple> customer;
    /// Chosen for `customer`.
    Ref<RoomCtrl> room;
    Ref<Object> receptionist;
    bool isPlayerOnDesk = false;
    /// In percent.
    int hotelIncome = 0;
};

/// `base` and `bonusPercent` of it, which is at least 1 unless there is no bonus.
int WithHotelIncome(int base, int bonusPercent);

/// The ring on the floor that invites the player behind the desk. Its object carries a trigger.
class CircleCtrl : public Component {
public:
    /// A child, hidden while someone stands there.
    Ref<Object> sprite;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool isStaffed = false;
};

}  // namespace hotel
