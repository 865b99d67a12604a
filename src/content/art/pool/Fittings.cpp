/*
 * Furnishes scene objects with models that move. A function hangs its models as named child
 * objects under the object it is given, then puts an Animator on that object, whose clips find the
 * children by those names; a name passed to `AddPart` and the one used in a clip therefore have to
 * agree. Some clips simply loop, while others are states picked by a bool or a trigger, and those
 * functions return the Animator for the caller to drive. Controllers held in a function's static
 * are shared by all the objects it furnishes, so nothing in them may depend on the arguments.
 */
#include "content/art/pool/Fittings.h"

#include "content/art/characters/Controllers.h"
#include "content/art/hotel/Housekeeping.h"
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Spa.h"
#include "content/art/pool/Sprays.h"
#include "content/art/pool/Sunbeds.h"
#include "content/art/pool/Waters.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ModelRenderer.h"

namespace content::resort::fittings {
using controllers::Looping;
using controllers::Shared;
using engine::Animator;
using engine::AnimatorController;
using engine::Clip;
using engine::ModelRenderer;
using engine::Object;
using engine::Pose;

namespace {

constexpr char kPart[] = "Part";

Animator& Animate(Object& object, Shared controller) {
    return object.Add<Animator>().SetController(std::move(controller));
}

// Returns the new child and not its renderer, so that a further part can hang from it, as a fish's
// tail does from its body.
Object& AddPart(Object& parent, Model model, std::string name = kPart, Vec3 position = {}, float yaw = 0) {
    return parent.AddChild(std::move(name), position, yaw).Add<ModelRenderer>(std::move(model)).Moving().Self();
}

/// Plays `on` while the bool is set, and `off` while it isn't.
std::shared_ptr<AnimatorController> Switch(const char* parameter, Clip off, Clip on, float fade) {
    // The lambda below keeps `parameter` as a bare pointer, so the text has to outlive the
    // controller. The callers here pass string literals, which do.
    auto controller = std::make_shared<AnimatorController>();
    controller->Bool(parameter);
    controller->AddState("Off", std::move(off));
    controller->AddState("On", std::move(on));
    controller->Choose([parameter](const Animator& a) { return a.GetBool(parameter) ? "On" : "Off"; }, fade);
    return controller;
}

// A pose more than a movement: it has no length and a single key, so the swing that is seen comes
// from the fade in `Switch`.
Clip LeavesOpen() { return Clip::Once(0).Rotate("Left", {{0, {0, -95, 0}}}).Rotate("Right", {{0, {0, 95, 0}}}); }

// Both leaves are one model of half the width, placed at the outer edges. The right one is turned
// by 180 degrees to reach back to the middle: a width of 2 puts them at x = -1 and x = 1, each 1
// wide.
void HangLeaves(Object& door, float width, float height, Color color) {
    const Model leaf = housekeeping::DoorLeaf(width / 2, height, color);
    AddPart(door, leaf, "Left", {-width / 2, 0, 0});
    AddPart(door, leaf, "Right", {width / 2, 0, 0}, 180);
}

}  // namespace

void Afloat(Object& object, Model model, float seconds, float swing) {
    // Small things rock more than boats do.
    const float roll = 3.5f / std::max(0.6f, model.Bounds().half.x);
    // The model is moved from here on, so its bounds have to be read above. A half width of 2
    // gives a roll of 1.75 degrees, and anything under 0.6 is held to about 5.8.
    AddPart(object, std::move(model));
    Animate(object, Looping(Clip::Loop(3 * seconds).Bones([=](Pose& pose) {
                pose[kPart].position.y = 0.03f * pose.Wave(3);
                pose[kPart].rotation = {roll * pose.Wave(3, 0.25f), swing * pose.Wave(), roll * pose.Wave(2)};
            })));
}

// Goes out in the first 40% of the time and comes back in the rest: with 5 seconds, 2 out and 3
// back. The first and last keys are equal, so the loop has no jump.
void ToAndFro(Object& object, Model model, Vec3 reach, float seconds) {
    AddPart(object, std::move(model));
    Animate(object, Looping(Clip::Loop(seconds).Move(kPart, {{0, {}}, {0.4f * seconds, reach}, {seconds, {}}})));
}

void Thumping(Object& object, Model model) {
    AddPart(object, std::move(model));
    Animate(object,
            Looping(Clip::Loop(0.5f).Scale(kPart, {{0, Vec3(1)}, {0.08f, {1.08f, 1.05f, 1.08f}}, {0.4f, Vec3(1)}})));
}

void SwimmingFish(Object& object, Color color, Color patches, float scale) {
    static const Shared swimming = Looping(Clip::Loop(0.55f).Bones([](Pose& pose) {
        pose[kPart].rotation.y = 8 * pose.Wave();
        // The tail swings against the body and a little out of step with it, on top of the body's
        // own sway, which it inherits as its child.
        pose["Tail"].rotation.y = -35 * pose.Wave(1, -0.15f);
    }));
    Object& body = AddPart(object, FishBody(color, patches));
    body.SetLocalScale(scale);
    AddPart(body, FishTail(color), "Tail", kFishTail);
    Animate(object, swimming);
}

ModelRenderer& OnDisplay(Object& object, Model model) {
    auto& shown = AddPart(object, std::move(model)).Require<ModelRenderer>();
    // Hovers between 0.25 and 0.45 above the object. The turn ends at 360 degrees, which looks the
    // same as the 0 it starts from.
    Animate(object, Looping(Clip::Loop(4).Bones([](Pose& pose) {
                pose[kPart].position.y = 0.35f + 0.1f * pose.Wave(2);
                pose[kPart].rotation.y = 360 * pose.phase;
            })));
    return shown;
}

Animator& Hopping(Object& object, Model model) {
    auto controller = std::make_shared<AnimatorController>();
    controller->Trigger("isOpen");
    controller->AddState("Still", Clip::Rest());
    controller->AddState("Hop", Clip::Once(0.4f)
                                    .Move(kPart, {{0, {}}, {0.18f, {0, 0.25f, 0}}, {0.4f, {}}})
                                    .Scale(kPart, {{0, Vec3(1)}, {0.18f, Vec3(1.35f)}, {0.4f, Vec3(1)}}));
    // Restarting lets a second trigger cut a hop short and begin it anew. The hop's last keys are
    // the rest pose, so it can end without a way back to "Still".
    controller->FromAny("Hop").On("isOpen").Restarts().Fade(0);
    AddPart(object, std::move(model));
    return Animate(object, controller);
}

Animator& CubicleCurtain(Object& object, float width, Color color) {
    static const Shared controller =
        Switch("isOpen", Clip::Loop(0.5f).Bones([](Pose& pose) { pose[kPart].rotation.x = -5 + 5 * pose.Wave(); }),
               Clip::Once(0).Scale(kPart, {{0, {0.2f, 1, 1}}}), 0.25f);
    // Scaling works from the part's own origin, which is put at the left edge here, so the opened
    // curtain gathers at that side and not in the middle.
    AddPart(object, Curtain(width, color), kPart, {-width / 2, 0, 0});
    return Animate(object, controller);
}

Animator& FoldingParasol(Object& object, int sunbedModel) {
    // Folding squeezes the canopy to 0.22 of its width and draws it out to 2.6 times its height.
    // The stand is drawn by the object itself and stays as it is.
    static const Shared controller =
        Switch("open", Clip::Once(0).Scale(kPart, {{0, {0.22f, 2.6f, 0.22f}}}), Clip::Rest(), 0.35f);
    object.Add<ModelRenderer>(ParasolStand(sunbedModel));
    AddPart(object, ParasolCanopy(sunbedModel), kPart, {0, kParasolHeight, 0});
    return Animate(object, controller);
}

Animator& SaunaDoor(Object& object, Color color) {
    // The clips are the other way round from `RoomDoor`: the leaves are open while the bool is off
    // and at rest, shut, while it is on.
    static const Shared controller = Switch("isOpen", LeavesOpen(), Clip::Rest(), 0.3f);
    HangLeaves(object, kSaunaDoorWidth - 0.15f, 0.62f, color);
    return Animate(object, controller);
}

Animator& RoomDoor(Object& object, float width, Color color) {
    const auto controller = Switch("open", Clip::Rest(), LeavesOpen(), 0.25f);
    controller->Bool("close");
    HangLeaves(object, width, 0.8f, color);
    return Animate(object, controller);
}

Animator& RattlingPump(Object& object, Color color) {
    auto controller = std::make_shared<AnimatorController>();
    controller->Trigger("dirty").Trigger("clean");
    controller->AddState("Running",
                         Clip::Loop(6).Bones([](Pose& pose) { pose["Valve"].rotation.z = 360 * pose.phase; }));
    controller->AddState("Rattling", Clip::Loop(0.4f).Bones([](Pose& pose) {
        pose[kPart].rotation.z = 1.6f * pose.Wave(2);
        pose[kPart].scale.y = 1 + 0.04f * pose.Wave();
        pose["Valve"].rotation.z = 30 * pose.Wave();
    }));
    controller->FromAny("Rattling").On("dirty").Fade(0);
    controller->FromAny("Running").On("clean").Fade(0);
    // The wheel hangs from the pump and not from the object, so it shakes along with the pump
    // while turning on its own.
    AddPart(AddPart(object, Pump(color)), ValveWheel(), "Valve", kPipeJoint + Vec3(0, 0, 0.2f));
    return Animate(object, controller);
}

Animator& RockingRide(Object& object, Model model) {
    // In step with `clips::Ride`.
    const auto rocking = [](bool moving) {
        return Clip::Loop(1.3f)
            .Bones([moving](Pose& pose) { pose[kPart].rotation.z = (moving ? 6 : 1.5f) * pose.Wave(); })
            .Drive([moving](Object& ride, float) { ride.Child("Wake").SetActive(moving); });
    };
    AddPart(object, std::move(model));
    // `Drive` looks this child up by name on the ride itself, so it has to hang from `object`
    // under exactly this name, and be there before the animator runs.
    object.AddChild("Wake", {0, 0.1f, -0.8f}).Add<engine::Particles>(sprays::Wake());
    return Animate(object, Switch("isMove", rocking(false), rocking(true), 0.15f));
}

}  // namespace content::resort::fittings
