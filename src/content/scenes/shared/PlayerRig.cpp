/*
 * Turns a bare avatar component into a playable character by hanging the body, capsule, joystick
 * and footsteps on it, and builds a camera that follows it. The avatar is handed its parts here,
 * and the same parts go back to the caller as references into the scene.
 */
#include "content/scenes/shared/PlayerRig.h"

#include "content/art/characters/Looks.h"
#include "content/art/sounds/Sounds.h"
#include "content/art/widgets/Labels.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "foundation/core/Tags.h"

namespace content {
namespace {

using namespace widgets;
using foundation::CameraFollow;
using foundation::Joystick;

// Degrees by which the camera looks down. The follow distance is worked out from it too, so the
// two change together.
constexpr float kPitch = 52;
/// A long lens from far away keeps the far side of the picture nearly as large as the near side.
constexpr float kLensSetBack = 20;

Joystick& BuildJoystick() {
    // The canvas order of -10 lies below the display's 0, so the stick is drawn under a mode's own
    // buttons.
    Object& object = AddGroup(AddScreen("JoystickScreen", screen_order::kJoystick), "Joystick");
    const Color white = Color::White();
    const Sprite base =
        Sprite::Stack({{Sprite::Round(kInk.WithAlpha(0.28f))}, {Sprite::Ring(9, white.WithAlpha(0.85f))}});
    const Sprite knob = Sprite::Round().Gradient(white, Color::Hex(0xd9d2f2)).Shadowed(kInk.WithAlpha(0.45f), 14, 8);

    auto& joystick = object.Add<Joystick>();
    joystick.center = AddImage(object, "Center", Sized(200, 200), base).Self();
    joystick.knob = AddImage(object, "Knob", Sized(104, 104), knob).Self();
    joystick.ShowHide(false);
    return joystick;
}

CameraFollow& BuildFollowCamera(Object& target) {
    Object& rig = Object::Create("Camera");
    rig.SetEuler({kPitch, 180, 0});
    // The lens sits back along the rig's own axis, so the set-back slides it along the line of
    // sight and leaves the aim unchanged.
    rig.AddChild("Lens", {0, 0, -kLensSetBack}).Add<engine::Camera>();

    auto& follow = rig.Add<CameraFollow>();
    // A line that slopes down at 52 degrees from a height h meets the ground h / tan(52), or about
    // 0.78 h, further on.
    follow.distance = -CameraFollow::kUsualHeight / std::tan(glm::radians(kPitch));
    // The target and the distance come before the snap, so that the first frame already shows the
    // player.
    follow.SetCamTarget(target);
    follow.SnapToTarget();
    return follow;
}

}  // namespace

// The avatar must already sit on its object, as `BuildPlayer` sees to, because everything here is
// added to that object or below it.
PlayerRig FurnishAvatar(foundation::Avatar& avatar, controllers::Shared animations) {
    Object& object = avatar.Self();
    object.tag = tags::kPlayer;
    CharacterRig& body = CharacterRig::Build(object.AddChild("Body"), looks::Bellhop(), std::move(animations));
    avatar.anim = body.animator;
    avatar.controller = object.Add<engine::CharacterController>();
    avatar.joystick = BuildJoystick();
    avatar.runAudio = object.Add<engine::AudioSource>();
    avatar.runAudio->clip = sounds::Footsteps();
    avatar.runAudio->loop = true;
    return {object, body, *avatar.joystick, BuildFollowCamera(object)};
}

}  // namespace content
