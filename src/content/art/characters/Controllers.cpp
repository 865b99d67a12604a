/*
 * Assembles the animation controllers for the characters: the named states with their clips, the
 * parameters, and the rules that pick a state or lay an overlay on top of it. Standing supplies
 * the "Idle" state that they all begin with, and Runner and Walker extend it for the roles that
 * move. The rules read their values from the Animator passed to them and keep no character's state
 * themselves.
 */
#include "content/art/characters/Controllers.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace content::controllers {
using engine::Animator;
using engine::AnimatorController;

namespace {

std::shared_ptr<AnimatorController> Standing(engine::Clip idle = clips::Idle()) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", std::move(idle));
    return controller;
}

// Declares the parameters that both avatars share but chooses no state, so each caller must add
// its own Choose.
std::shared_ptr<AnimatorController> Runner() {
    auto runner = Standing();
    runner->Bool("Run").Float("WithBox").Float("IdItem").Int("ItemParam", -1);
    runner->AddState("Run", clips::Run());
    return runner;
}

}  // namespace

Shared Looping(engine::Clip clip) { return Standing(std::move(clip)); }

std::shared_ptr<AnimatorController> Walker(const char* parameter, engine::Clip gait) {
    auto walker = Standing();
    walker->Bool(parameter);
    walker->AddState("Walk", std::move(gait));
    // The name is copied into a string, so the rule does not depend on the caller's pointer
    // staying valid.
    walker->Choose([name = std::string(parameter)](const Animator& a) { return a.GetBool(name) ? "Walk" : "Idle"; });
    return walker;
}

Shared Avatar() {
    auto avatar = Runner();
    avatar->AddState("RideIdle", clips::Ride(false));
    avatar->AddState("Ride", clips::Ride(true));
    avatar->Choose([](const Animator& a) {
        if (a.GetFloat("WithBox") >= 1) return a.GetBool("Run") ? "Ride" : "RideIdle";
        return a.GetBool("Run") ? "Run" : "Idle";
    });
    // The fraction alone decides on carrying, so it works on foot and on a ride: 0.5 and 1.5
    // carry, 1 does not. Testing against 0.25 leaves room for rounding.
    avatar->Overlay(clips::Carry(), [](const Animator& a) { return glm::fract(a.GetFloat("WithBox")) > 0.25f; });
    return avatar;
}

Shared RestaurantAvatar() {
    auto avatar = Runner();
    avatar->Choose([](const Animator& a) { return a.GetBool("Run") ? "Run" : "Idle"; });
    avatar->Overlay(clips::Carry(), [](const Animator& a) { return a.GetFloat("WithBox") > 0.5f; });
    // With two trays both this condition and the one above hold; with one tray, only the one
    // above.
    avatar->Overlay(clips::CarryTwo(), [](const Animator& a) { return a.GetFloat("WithBox") > 1.5f; });
    return avatar;
}

Shared HotelGuest(Vec3 bed, Vec3 seat) {
    auto guest = Standing(clips::WaitImpatiently());
    guest->Bool("Walk").Bool("ToBed").Float("pee").Float("WalkBlend").Trigger("isSitting").Trigger("stopSitting");
    guest->AddState("Walk", clips::Walk());
    guest->AddState("Sleep", clips::Sleep(bed));
    guest->AddState("JumpIntoBed", clips::JumpIntoBed(bed)).Held();
    guest->From("JumpIntoBed", "Sleep").AtEnd().Fade(0.1f);
    // A guest who is standing or walking jumps into bed first and then sleeps. From other states,
    // such as "Pee", the choice below names "Sleep" directly.
    for (const char* standing : {"Idle", "Walk"}) guest->From(standing, "JumpIntoBed").When("ToBed").Fade(0.05f);
    guest->AddState("Pee", clips::Toilet());
    guest->AddState("SittingWC", clips::Sit(seat)).Held();
    // From any state, so that a "stopSitting" sent to a standing guest is used up and cannot cut a later rest short.
    guest->FromAny("Walk").On("stopSitting").Fade(0.25f);
    guest->FromAny("SittingWC").On("isSitting").Fade(0.3f);
    guest->Choose(
        [](const Animator& a) {
            // Bed comes before walking and walking before "pee". "JumpIntoBed" and "SittingWC" are
            // not named here, so they are entered through the transitions above.
            if (a.GetBool("ToBed")) return "Sleep";
            if (a.GetBool("Walk")) return "Walk";
            return a.GetFloat("pee") > 0.5f ? "Pee" : "Idle";
        },
        0.25f);
    guest->Overlay(clips::HoldUpright(), [](const Animator& a) { return a.GetFloat("WalkBlend") > 0.5f; });
    return guest;
}

Shared Cleaner() {
    auto cleaner = Walker("Walk");
    cleaner->Bool("Clean");
    cleaner->AddState("Clean", clips::Clean());
    // Replaces the rule set by Walker, which knows nothing of "Clean". Cleaning wins when both
    // bools are set.
    cleaner->Choose([](const Animator& a) {
        if (a.GetBool("Clean")) return "Clean";
        return a.GetBool("Walk") ? "Walk" : "Idle";
    });
    cleaner->Overlay(clips::HoldUpright(), [](const Animator& a) { return !a.GetBool("Clean"); });
    return cleaner;
}

Shared Loader() {
    auto loader = Standing();
    loader->Float("Speed").Bool("HasBoxes");
    loader->AddState("Walk", clips::Walk());
    // Speeds up to 0.1 count as standing, so a tiny remainder of movement does not start the walk.
    loader->Choose([](const Animator& a) { return a.GetFloat("Speed") > 0.1f ? "Walk" : "Idle"; });
    loader->Overlay(clips::Carry(), [](const Animator& a) { return a.GetBool("HasBoxes"); });
    return loader;
}

Shared Receptionist() { return Looping(clips::WorkAtDesk()); }
Shared ParkingAttendant() { return Looping(clips::Wave()); }

}  // namespace content::controllers
