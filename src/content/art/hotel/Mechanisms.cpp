/*
 * Gives game objects their moving parts and an Animator to drive them. Each door, gate or messy
 * thing gets named child objects, and the clips find those children by the same names, so a name
 * must change in both places. The controllers are small state graphs: game code sets a trigger or
 * bool, a transition picks the next state, and its clip poses the children. Controllers that
 * depend on no argument are built once and shared, while the timers need one per call because
 * their clip holds the dial.
 */
#include "content/art/hotel/Mechanisms.h"

#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/TravelHall.h"
#include "content/art/hotel/Vehicles.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Image.h"

namespace content::mechanisms {
using engine::Animator;
using engine::AnimatorController;
using engine::Clip;
using engine::ModelRenderer;
using engine::Object;

namespace {

using Shared = std::shared_ptr<const AnimatorController>;

constexpr float kDoorHeight = 0.8f;
constexpr float kCleanSeconds = 0.6f;
/// The desk fills rooms in order, so the rooms in use are those it fills while a guest makes a round: this pace keeps
/// about 36 rooms in use, and a hotel with more asks for a quicker one.
constexpr float kCheckInSeconds = 0.9f;

// The controller is shared and const, so many animators can run from one graph.
Animator& Animate(Object& object, Shared controller) {
    return object.Add<Animator>().SetController(std::move(controller));
}

// The position and yaw are relative to the parent, and the name is what clips and Child() look up.
void AddMovingPart(Object& parent, std::string name, Model model, Vec3 position, float yaw = 0) {
    parent.AddChild(std::move(name), position, yaw).Add<ModelRenderer>(std::move(model)).Moving();
}

// The open clip is a still pose, so the movement comes from the fades: 0.2 seconds to open and
// 0.35 to close. Both transitions start from any state, so neither trigger depends on which state
// is current.
Shared OpensAndCloses(Clip open) {
    auto gate = std::make_shared<AnimatorController>();
    gate->Trigger("open").Trigger("close");
    gate->AddState("Closed", Clip::Rest());
    gate->AddState("Open", std::move(open));
    gate->FromAny("Open").On("open").Fade(0.2f);
    gate->FromAny("Closed").On("close").Fade(0.35f);
    return gate;
}

Shared SwingsOnce() {
    auto door = std::make_shared<AnimatorController>();
    const Vec3 open{0, -85, 0};
    door->Trigger("OpenDoor");
    door->AddState("Closed", Clip::Rest());
    // Opens by 0.2 seconds, stays open until 0.8 and is shut again at 1.2. As the clip starts and
    // ends in the closed pose, the transitions need no fade.
    door->AddState("ToiletDoor", Clip::Once(1.2f).Rotate("Leaf", {{0, {}}, {0.2f, open}, {0.8f, open}, {1.2f, {}}}));
    door->FromAny("ToiletDoor").On("OpenDoor").Fade(0);
    door->From("ToiletDoor", "Closed").AtEnd().Fade(0);
    return door;
}

// Squashes and stretches the look that is about to show, ending at its natural size, while the
// drive shows that look and hides the other. Needs children named "Tidy" and "Messy".
Clip Becomes(bool dirty) {
    const std::vector<engine::ClipKey> bounce{
        {0, {1.1f, 0.8f, 1.1f}}, {0.12f, {0.96f, 1.12f, 0.96f}}, {0.26f, Vec3(1)}};
    return Clip::Once(0.26f).Scale(dirty ? "Messy" : "Tidy", bounce).Drive([dirty](Object& thing, float) {
        thing.Child("Tidy").SetActive(!dirty);
        thing.Child("Messy").SetActive(dirty);
    });
}

// "New" keeps a fresh thing from bouncing as if it had just been cleaned. Nothing leads back to
// it: after the first mess the states alternate between "Dirty" and "Cleaned".
Shared GetsDirty() {
    auto thing = std::make_shared<AnimatorController>();
    thing->Bool("IsDirty");
    thing->AddState("New", Clip::Rest());
    thing->AddState("Dirty", Becomes(true));
    thing->AddState("Cleaned", Becomes(false));
    thing->From("New", "Dirty").When("IsDirty").Fade(0);
    thing->From("Cleaned", "Dirty").When("IsDirty").Fade(0);
    thing->From("Dirty", "Cleaned").When("IsDirty", false).Fade(0);
    return thing;
}

// The dial is captured by value as a Ref, since the clip outlives this call.
Clip Fills(engine::Ref<engine::Image> dial, float seconds, std::string event) {
    return Clip::Once(seconds)
        .Drive([dial](Object&, float phase) { dial->fillAmount = phase; })
        .EventAtEnd(std::move(event));
}

}  // namespace

Animator& DoubleDoor(Object& door, float width, Paint paint) {
    // Static, so the first call builds it for every later door. That works because the clip holds
    // only names and angles, never the width or paint.
    static const Shared controller =
        OpensAndCloses(Clip::Once(0).Rotate("Left", {{0, {0, -95, 0}}}).Rotate("Right", {{0, {0, 95, 0}}}));
    const Model leaf = housekeeping::DoorLeaf(width / 2, kDoorHeight, std::move(paint));
    AddMovingPart(door, "Left", leaf, {-width / 2, 0, 0});
    // Turned by 180 degrees, the leaf is hinged at the right edge and reaches back to the middle.
    // Its opening angle is therefore the opposite of the left one, and both swing the same way.
    AddMovingPart(door, "Right", leaf, {width / 2, 0, 0}, 180);
    return Animate(door, controller);
}

Animator& SlidingDoors(Object& lift, Vec3 position, float width) {
    // Scales each leaf along x to 12% about its own origin at the outer edge: with a width of 1.2,
    // a leaf goes from 0.6 to 0.072.
    const std::vector<engine::ClipKey> drawnBack{{0, {0.12f, 1, 1}}};
    static const Shared controller = OpensAndCloses(Clip::Once(0).Scale("Left", drawnBack).Scale("Right", drawnBack));
    const Model leaf = travelhall::LiftDoor(width / 2);
    AddMovingPart(lift, "Left", leaf, position - Vec3(width / 2, 0, 0));
    AddMovingPart(lift, "Right", leaf, position + Vec3(width / 2, 0, 0), 180);
    return Animate(lift, controller);
}

Animator& CubicleDoor(Object& door, float width, Paint paint) {
    static const Shared controller = SwingsOnce();
    AddMovingPart(door, "Leaf", housekeeping::DoorLeaf(width, 0.7f, std::move(paint)), {-width / 2, 0, 0});
    return Animate(door, controller);
}

Animator& BoomGate(Object& gate, float length) {
    gate.Add<ModelRenderer>(vehicles::GatePost());
    AddMovingPart(gate, "Arm", vehicles::GateArm(length), {0, 0.62f, 0});
    // The arm reaches toward -x, so a negative turn about z lifts it. The post is on the gate
    // object itself and stays still.
    return Animate(gate, OpensAndCloses(Clip::Once(0).Rotate("Arm", {{0, {0, 0, -80}}})));
}

Animator& DirtyThing(Object& thing, const room::Messable& looks) {
    static const Shared controller = GetsDirty();
    // Marked as moving, because they change too often to have the shadows drawn again each time.
    AddMovingPart(thing, "Tidy", looks.tidy, {});
    AddMovingPart(thing, "Messy", looks.messy, {});
    // The "New" state does not run the clip that swaps the looks, so the messy one has to be
    // hidden here.
    thing.Child("Messy").SetActive(false);
    return Animate(thing, controller);
}

Animator& CleaningTimer(Object& timer, engine::Image& dial) {
    auto controller = std::make_shared<AnimatorController>();
    controller->Float("speedClean", 1);
    // The float scales the playing speed: at 1 the dial takes 0.6 seconds, at 2 it takes 0.3.
    controller->AddState("Cleaning", Fills(dial, kCleanSeconds, "CleanDone")).SpeedFrom("speedClean");
    return Animate(timer, controller);
}

Animator& Timer(Object& timer, engine::Image& dial, float seconds, std::string event) {
    auto controller = std::make_shared<AnimatorController>();
    // The only state, with no trigger or transition, so nothing here restarts the dial once it is
    // full.
    controller->AddState("Running", Fills(dial, seconds, std::move(event)));
    return Animate(timer, controller);
}

Animator& CheckInTimer(Object& timer, engine::Image& dial) {
    return Timer(timer, dial, kCheckInSeconds, "KeyFillComplete");
}

}  // namespace content::mechanisms
