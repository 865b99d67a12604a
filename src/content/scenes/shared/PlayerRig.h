#pragma once

#include "content/art/characters/CharacterRig.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/player/Joystick.h"
#include "foundation/player/PlayerController.h"

namespace content {

/// The parts of the player that a mode goes on to extend.
struct PlayerRig {
    /// Tagged "Player"; it carries the avatar and its capsule.
    engine::Object& object;
    /// On the child "Body".
    CharacterRig& body;
    foundation::Joystick& joystick;
    foundation::CameraFollow& camera;
};

/// Gives an avatar the bellhop's body, a capsule, footsteps, a joystick on a canvas of its own, and the scene's camera.
PlayerRig FurnishAvatar(foundation::Avatar& avatar, controllers::Shared animations);

/// The whole player, facing the camera: `BuildPlayer({0, 0, 4})`. The restaurant names its own avatar and animations.
template <class AvatarType = foundation::PlayerController>
PlayerRig BuildPlayer(Vec3 position, controllers::Shared animations = controllers::Avatar()) {
    return FurnishAvatar(engine::Object::Create("Player", position).Add<AvatarType>(), std::move(animations));
}

}  // namespace content
