#pragma once

#include "restaurant/pads/Unlockable.h"

namespace restaurant {

/// A stool at the bar, whose guest orders one beer.
class SeatInDeskBar : public Seat {
public:
    Ref<MenuOrderCtrl> menuInBar;
    /// Across the counter: what the guest faces, and where the barman stands to serve him.
    Ref<Object> rotateCustomer;

    Ref<Customer> customer;
    /// A barman has claimed the order.
    bool isDoneOrder = false;

    void OpenOrder();
    /// Pays the bill and frees the seat.
    void Payment();

private:
    void OnFindReferences() override;

    Ref<BarAreaCtrl> barAreaCtrl;
};

/// A bar with its seats, towers, cash pile and barmen. Its own object stays active; its pad reveals what is in it.
class BarAreaCtrl : public Unlockable {
public:
    // Found.
    Refs<SeatInDeskBar> seats;
    Refs<BoomgBeerCtrl> boomgBeerCtrls;
    Ref<MoneyCollector> moneyCollector;
    Refs<BarmanCtrl> barmanCtrls;

    int FullPrice() const override;
    /// The first free seat, or empty. It reserves nothing.
    Ref<SeatInDeskBar> TakeSeat() const;
    /// Claims the first taken seat that no barman has; empty when there is none.
    Ref<SeatInDeskBar> GetSeatNotDoneOrder() const;
    /// The tower of that beer, full or not; empty when the bar has none.
    Ref<BoomgBeerCtrl> GetBoomgBeerByName(std::string_view nameBeer) const;

private:
    void SaveState() const override;
    void OnFindReferences() override;
};

}  // namespace restaurant
