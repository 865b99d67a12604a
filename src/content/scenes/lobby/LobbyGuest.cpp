/*
 * Gives a lobby guest its body, its animations and its endless round between the street and its
 * place. The routine sets the animator's Walk and Pastime, and the controller picks the state from
 * them.
 */
#include "content/scenes/lobby/LobbyGuest.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"

namespace content {

namespace {

controllers::Shared GuestController() {
    // Indexed by the number of the Pastime, so the order must match that enum.
    static constexpr std::array kPastimes{"Wait", "Sit", "Wave", "Dance"};
    auto guest = controllers::Walker("Walk");
    guest->Int("Pastime");
    guest->AddState("Wait", clips::WaitImpatiently());
    guest->AddState("Sit", clips::Sit());
    guest->AddState("Wave", clips::Wave());
    guest->AddState("Dance", clips::Dance());
    guest->Choose(
        [](const engine::Animator& a) { return a.GetBool("Walk") ? "Walk" : kPastimes.at(a.GetInt("Pastime")); }, 0.3f);
    return guest;
}

}  // namespace

LobbyGuest& LobbyGuest::Build(engine::Object& object, const Look& look) {
    auto& guest = object.Add<LobbyGuest>();
    guest.animator = CharacterRig::Build(object, look, GuestController()).animator;
    guest.agent = object.Add<engine::NavAgent>();
    guest.agent->speed = 2.2f;
    return guest;
}

engine::Routine LobbyGuest::ComeAndGo() {
    // Wherever the guest stands on its first frame is where it will take its turns outside.
    const Vec3 outside = Position();
    animator->SetInt("Pastime", static_cast<int>(place.pastime));
    for (;;) {
        co_await WalkTo(place.position);
        animator->SetBool("Walk", false);
        // Not awaited, so the turn is part of the stay.
        Play(engine::tween::Rotate(Self(), {0, place.yaw, 0}, 0.25f));
        atPlace = true;
        co_await engine::Seconds(staySeconds);
        atPlace = false;
        co_await WalkTo(outside);
    }
}

// Leaves Walk on when it arrives. ComeAndGo switches it off at the place, but not outside, where
// the guest turns straight back.
engine::Routine LobbyGuest::WalkTo(Vec3 point) {
    animator->SetBool("Walk", true);
    agent->SetDestination(point);
    while (!agent->Arrived()) co_await engine::NextFrame();
}

}  // namespace content
