#pragma once

#include "restaurant/pads/Unlockable.h"

namespace restaurant {

/// The reception desk, which seats the head of the queue while the player or a receptionist stands at it. Its object
/// carries a trigger on the staff side.
class DeskManager : public Component {
public:
    /// Its one clip is the welcome, and ends in the event "FillKeyCompleted". The desk enables and rewinds it.
    Ref<Animator> fillKey;

    // Found.
    Ref<LobbyAreaCtrl> lobbyAreaCtrl;

    /// While the show runs, those who come in will join it.
    bool isSetCusDance = false;
    /// The next party is the tutorial's, and no new one takes its place.
    bool isTut = false;

    /// A member of the head party has reached its spot.
    void AddCustomers(Customer& customer);
    /// Whether the whole head party is here and a place of its kind is free.
    bool CheckEatTimeAvailable() const;

private:
    void OnFindReferences() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void FillCompleted();
    void AttendCustomer();

    /// In the order of their arrival.
    Refs<Customer> customers;
    bool isPlayerInDesk = false;
    bool isReceptionistInDesk = false;
};

/// A receptionist. Its object starts inactive, is tagged "Receptionist", carries a trigger and stands inside the
/// desk's.
class ReceptionistCtrl : public Unlockable {
public:
    int FullPrice() const override;

private:
    void SaveState() const override;
};

/// The parent of a queue, its desk and its receptionists.
class LobbyAreaCtrl : public Component {
public:
    int id = 0;

    // Found.
    Ref<SpawnCustomer> spawnCustomer;
    Ref<DeskManager> deskManager;
    Refs<ReceptionistCtrl> receptionistCtrls;

private:
    void OnFindReferences() override;
};

}  // namespace restaurant
