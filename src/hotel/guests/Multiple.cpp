/*
 * Spawns two guests as children of one object, walks them to their place in the queue on that
 * object's agent, and later sends each guest to its own bed point.
 */
#include "hotel/guests/Multiple.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "hotel/guests/Customer.h"
#include "hotel/rooms/RoomCtrl.h"

namespace hotel {

void Multiple::SetCustomer(const engine::Template& male, const engine::Template& female) {
    customers = {male.Instantiate({.position = point1, .parent = &Self()}).Require<Customer>(),
                 female.Instantiate({.position = point2, .parent = &Self()}).Require<Customer>()};
    for (const auto& guest : customers) guest->JoinCouple(*this);
}

void Multiple::QueueAt(Object& cuePoint) {
    // A new cue point replaces the walk in progress, so two routines don't wait on the same agent.
    queueing.Stop();
    queueing = Start(WalkInQueue(cuePoint));
}

Routine Multiple::WalkInQueue(Ref<Object> cuePoint) {
    const Ref<engine::NavAgent> agent = Self().Require<engine::NavAgent>();
    agent->SetDestination(cuePoint->Position());
    for (const auto& guest : customers) guest->SetWalking(true);
    co_await engine::Until([agent] { return agent->Arrived(); });
    for (const auto& guest : customers) guest->SetWalking(false);
    Self().SetRotation(cuePoint->Rotation());
}

void Multiple::GotoRoom(RoomCtrl& room) {
    queueing.Stop();
    // The guests go on separately from here, so the shared trigger and agent are switched off.
    Self().Require<Collider>().SetEnabled(false);
    Self().Require<engine::NavAgent>().SetEnabled(false);
    for (std::size_t i = 0; i < customers.size(); ++i) {
        if (timeBed != 0) customers[i]->bedAndToiletTime = timeBed;
        customers[i]->GotoRoom(room, *room.roomBedPoint.at(i), i == 0);
    }
}

void Multiple::AddReachExitPoint() {
    // With two guests, the first report makes the count 1 and changes nothing; the second makes it
    // 2 and destroys the object.
    if (++reachExitPointCount == std::ssize(customers)) Self().Destroy();
}

}  // namespace hotel
