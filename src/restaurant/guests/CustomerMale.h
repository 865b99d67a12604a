#pragma once

#include "restaurant/guests/Customer.h"

namespace restaurant {

class SeatToDancePole;
class SeatToilet;
class SeatWaitPointToilet;

/// A man. After his meal he uses a toilet and fetches his partner; one who came alone drinks at the bar, and may dance.
/// His animator also has the bool "isDance" and the float "idDance".
class CustomerMale : public Customer {
public:
    /// His model, a child, which is raised by `stoolHeight` while he sits at the bar.
    Ref<Object> objMove;
    float stoolHeight = 0.6f;
    float timeToilet = 5;

    void GoToDeskBar(SeatInDeskBar& seat);
    /// Takes a toilet seat, or else waits for one, or else leaves with his party.
    void GetPosToilet();

private:
    void DoingAfterEat() override;
    void LeavePlaces() override;
    void OnShowEnded() override;
    void GoToToilet(SeatToilet& seat);
    Routine DoneToilet(Ref<SeatToilet> seat);
    Routine GoToFemaleCustomer();
    bool GoToDancingInPole();
    void LeaveWaitPoint();

    Ref<SeatInDeskBar> seatInDeskBar;
    Ref<SeatWaitPointToilet> seatWaitPoint;
    Ref<SeatToDancePole> seatToDancePole;
};

}  // namespace restaurant
