#pragma once

#include "restaurant/pads/Unlockable.h"

namespace restaurant {

/// What a barman and a waiter have in common: they claim an order and serve it line by line, refill a tower that has
/// run dry, and throw away what someone else has made needless. The object starts inactive, is tagged "Barman", and
/// carries a NavAgent, a trigger and a StaffHold.
class Server : public Unlockable {
public:
    enum class Errand { Wait, TakeBoomgBeer, FillBoomgBeer, GoToTakeFood, TakeFood, SendFood, Throw };

    /// Not beneath it. It faces the way of this place while it waits.
    Ref<Object> waitPont;
    /// Inside a Fridge and inside a TrashBoomgBeer.
    Ref<Object> posThrow;
    Ref<Object> posThrowBoomg;

    // Found.
    Ref<engine::NavAgent> agent;
    Ref<StaffHold> staffHold;

    Errand Doing() const { return errand; }
    /// At its waiting place, with nothing to fetch.
    bool IsIdle() const;

protected:
    /// `animWalk` names the animator's bool.
    explicit Server(const char* animWalk) : animWalk(animWalk) {}

    virtual const BarAreaCtrl& Bar() const = 0;
    /// Sets `menu` and `posReceiveFood`, if an order is waiting.
    virtual void ClaimOrder() = 0;
    virtual const Food* NextLine() = 0;
    /// Where `food` is taken; empty when this worker can't get it.
    virtual Ref<Object> PlaceOfFood() const = 0;
    /// At the guest.
    virtual void HandOver() = 0;
    /// Whether it turns to fetch a tower when the one that it is walking to runs dry.
    virtual bool MindsDryTower() const = 0;

    void OnFindReferences() override;
    void OnUpdate() override;
    /// Gives the guest one item of the line, and says whether it was wanted.
    bool ServeOne();

    Ref<MenuOrderCtrl> menu;
    Ref<Object> posReceiveFood;
    /// The line being served, and its tower if it has one.
    const Food* food = nullptr;
    Ref<BoomgBeerCtrl> boomgBeerCtrl;

private:
    void OnFirstFrame() override { CheckIsHold(); }
    void FollowOrder();
    void StartLine(const Food* next);
    void FollowTower();
    void Arrive();
    /// Drops the errand and chooses the next one afresh.
    void CheckIsHold();
    void Go(Errand next, const Object& place);
    bool IsTowerDry() const;

    const char* animWalk;
    Errand errand = Errand::Wait;
};

}  // namespace restaurant
