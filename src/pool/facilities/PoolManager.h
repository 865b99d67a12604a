#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "pool/carrying/Receiver.h"
#include "pool/guests/GuestCouple.h"

namespace pool {

/// The stock of towels. Its receiver lies below it.
class TowelShelf : public Component, public Stock {
public:
    int towelAmount = 6;
    /// Where guests go for their towels; shown only while there are some.
    Ref<Object> receivePoint;
    /// Where the towel that a guest takes appears, and what it looks like.
    Ref<Object> givePoint;
    engine::Template towelPrefab;
    /// Optional: the towels on the shelf, of which as many show as are in stock.
    Refs<Object> towelGameObjects;

    // Found.
    Ref<ReceiveEndingPointController> receiveEndingPointController;

    int towelAmountRemaining = 0;

    int Remaining() const override { return towelAmountRemaining; }
    int Capacity() const override { return towelAmount; }
    void Refill() override;

private:
    void OnFindReferences() override { receiveEndingPointController = FindPart<ReceiveEndingPointController>(*this); }
    void OnUpdate() override;
};

/// The pool itself: it gives each waiting couple a towel and one of the sunbeds below it.
class PoolManager : public foundation::Singleton<PoolManager> {
public:
    /// Optional. While it is inactive, nobody gets past the desk.
    Ref<Object> opened;
    PoolWaitPointController waitPointController;
    /// A swimmer jumps in at a point's first child, on the edge, and swims to its second.
    SwimWaitPointController swimWaitPointController;
    Ref<TowelShelf> towelShelf;

    // Found.
    Refs<SeaSeat> seats;

    CoupleQueue waitCouples;

    bool IsUnlocked() const { return !opened || opened->ActiveSelf(); }
    /// The first free one of any of the spa's lists, but none while the pool is locked.
    Ref<PointController> GetAvailableWaitPoint(const Points& points) const;
    Ref<SeaSeat> GetAvailableSeaSeat() const;
    Ref<Soilable> GetDirtySeaSeat() const;

private:
    void OnFindReferences() override;
    void OnUpdate() override;
};

}  // namespace pool
