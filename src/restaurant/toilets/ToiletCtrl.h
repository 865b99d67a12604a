#pragma once

#include "restaurant/pads/Unlockable.h"

namespace restaurant {

/// A toilet seat, which needs a new roll after so many uses.
class SeatToilet : public Seat {
public:
    /// What the guest faces.
    Ref<Object> doorToilet;
    /// Shown while it needs paper; inactive at first. It carries a ReceivePaper.
    Ref<Object> breakToilet;

    int PeeAmount() const { return peeAmount; }
    bool IsBreak() const { return peeAmount <= 0; }
    void SetPeeAmount(int uses);
    /// Frees it, with one use less.
    void PeeDone();

private:
    int peeAmount = 0;
};

/// Where a man waits for a seat. He faces its way.
class SeatWaitPointToilet : public Seat {
public:
    Ref<CustomerMale> customer;
};

/// A toilet area. Its own object stays active; its pad reveals what is in it. While it is locked it has no places.
class ToiletCtrl : public Unlockable {
public:
    /// Where women sit, and else stand, while they wait for their partners. They face the way of the place.
    Refs<Seat> seatsSofaPoint;
    Refs<Seat> seatsWaitPoint;

    // Found.
    Refs<SeatToilet> seatToilets;
    Refs<SeatWaitPointToilet> waitPoints;
    Ref<MoneyCollector> moneyCollector;

    int FullPrice() const override;

    // Each takes the first free place of its kind; empty when there is none.
    Ref<SeatToilet> GetSeatToilet() const;
    Ref<SeatWaitPointToilet> GetWaitPoint() const;
    Ref<Seat> GetSeatSofaPoint() const;
    Ref<Seat> GetSeatWaitPoint() const;

    /// Lets the first man who waits look for a seat again.
    void CustomerInWaitPointFindToilet() const;
    void PayPee() const;
    /// Restocks the seat with that marker.
    void RepairToilet(const Object& breakToilet) const;

private:
    void SaveState() const override;
    void OnFindReferences() override;
    void OnFirstFrame() override;
};

/// A cubicle's door, which swings open and shut for a guest who enters its trigger.
class DoorToiletCtrl : public Component {
public:
    /// Turns about its own y axis, from 0 when it is shut.
    Ref<Object> leaf;
    float openDegrees = 100;
    /// Of the whole swing.
    float duration = 2;

private:
    void OnTriggerEnter(Collider& other) override;

    engine::TweenHandle swing;
};

}  // namespace restaurant
