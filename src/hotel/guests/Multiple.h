#pragma once

#include "engine/scene/Template.h"
#include "hotel/Forward.h"

namespace hotel {

/// A couple of guests. It queues as one, on its own agent, and hands over to the two when it is given a room.
/// Its object is tagged "Customer" and carries a NavAgent and a trigger.
class Multiple : public Component {
public:
    /// Where the man and the woman stand in it.
    Vec3 point1{-0.35f, 0, 0};
    Vec3 point2{0.35f, 0, 0};

    /// The man, then the woman.
    Refs<Customer> customers;
    /// When not 0, these are the tutorial's guests: they stay this long in bed and on the toilet, which is free.
    float timeBed = 0;
    Ref<Object> exitPoint;

    void SetCustomer(const engine::Template& male, const engine::Template& female);
    void QueueAt(Object& cuePoint);
    void GotoRoom(RoomCtrl& room);
    /// The couple disappears when both have reported.
    void AddReachExitPoint();

private:
    Routine WalkInQueue(Ref<Object> cuePoint);

    engine::RoutineHandle queueing;
    int reachExitPointCount = 0;
};

}  // namespace hotel
