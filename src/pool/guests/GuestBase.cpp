/*
 * Moves a visitor with its NavAgent and matches its animation to its speed. GoTo only sets a
 * destination, while TakePlace also stores a facing, to which OnUpdate turns the body step by step
 * after arrival.
 */
#include "pool/guests/GuestBase.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/timing/Time.h"
#include "foundation/guidance/ItemRoot.h"

namespace pool {

void TurnOnArrival(const engine::NavAgent& agent, engine::Quat facing) {
    if (!agent.Arrived()) return;
    Object& body = agent.Self();
    // With an angularSpeed of 120 and a step of 0.02, it turns by at most 2.4.
    body.SetRotation(engine::RotateTowards(body.Rotation(), facing, agent.angularSpeed * engine::Time::Delta()));
}

void GuestBase::OnFindReferences() {
    animator = FindPart<Animator>(*this);
    agent = Self().Require<engine::NavAgent>();
    if (const auto root = FindPart<foundation::ItemRoot>(*this)) itemRoot = root->Self();
}

void GuestBase::OnUpdate() {
    const bool walks = glm::length(agent->Velocity()) > 0.01f;
    animator->SetBool("idle", !walks);
    animator->SetBool("walk", walks);
    if (facing) TurnOnArrival(*agent, *facing);
}

void GuestBase::GoTo(const Object& place, float aside) {
    facing.reset();
    agent->SetDestination(place.ToWorld({aside, 0, 0}));
}

void GuestBase::TakePlace(const Object& place) {
    GoTo(place);
    // Must follow GoTo, which clears the facing of the previous place.
    facing = place.Rotation();
}

bool GuestBase::ReachedDestination() const { return agent->Arrived(); }

void GuestBase::ExitHotel() {
    // Nothing here clears this again, so a visitor once sent home counts as leaving from then on.
    goToExitPoint = true;
    GoTo(*exitPosition);
}

}  // namespace pool
