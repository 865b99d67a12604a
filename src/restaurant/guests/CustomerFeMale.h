#pragma once

#include "restaurant/guests/Customer.h"

namespace restaurant {

class SeatToCheer;

/// A woman. After her meal she cheers at the show or waits by the toilets, until her partner fetches her. Her animator
/// also has the bool "isCheer".
class CustomerFeMale : public Customer {
private:
    void DoingAfterEat() override;
    void LeavePlaces() override;
    void OnShowEnded() override;
    bool GoToCheer();
    void GetWaitPoint();

    /// On the sofa or beside it.
    Ref<Seat> seatWaitPoint;
    Ref<SeatToCheer> seatToCheer;
};

}  // namespace restaurant
