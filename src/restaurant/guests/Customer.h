#pragma once

#include <functional>
#include <string>
#include "restaurant/Forward.h"

namespace restaurant {

/// A guest, from the queue to the exit. Its object is tagged "Customer" and carries a NavAgent and a trigger.
///
/// Its animator has the bools "Walk", "isSitting" and "Eat" (which is seated too), and the floats "idSit" (1 on a bar
/// stool), "idEat" (1 when drinking at the bar) and "pee" (1 on the way to the toilets, there and on the sofa). A guest
/// sits down on the very spot that it has walked to.
class Customer : public Component {
public:
    /// Optional: the drinks in its hand, inactive, each named like a beer. Only a man at the bar shows one.
    Refs<Object> drinks;
    float timeEat = 5;

    // Found.
    Ref<engine::NavAgent> agent;
    Ref<Animator> anim;
    Ref<Muiltiple> muiltiple;

    /// Whether it will dance or cheer at the pole after its meal.
    bool willJoinShow = false;

    void GoToWaitPointReceptionDesk(const Object& spot, bool isHead);
    void GoToEatTime(const Object& chair, EatTime& table);
    /// Its order is complete. A table names no drink.
    void Eating(std::string_view nameDrink);
    /// Gives up whatever it was doing and whichever place it holds. Only the first call counts.
    void GoToExitPoint();
    bool IsExit() const { return isExit; }

protected:
    virtual void DoingAfterEat() = 0;
    /// Gives back every place that it holds.
    virtual void LeavePlaces() = 0;
    virtual void OnShowEnded() = 0;

    /// Replaces any walk under way, together with what was to follow it.
    void WalkTo(Vec3 place, std::function<void()> arrived = {});
    void RotateCustomer(const Object& target);
    ToiletCtrl& Toilet() const;
    PoleCtrl& Pole() const;

private:
    void OnFindReferences() override;
    void OnEnable() override;
    void OnUpdate() override;
    LobbyAreaCtrl& Lobby() const;
    Routine WaitToEat(Ref<Object> drink);

    Ref<EatTime> eatTime;
    std::function<void()> onArrival;
    bool isWalking = false;
    bool isExit = false;
};

}  // namespace restaurant
