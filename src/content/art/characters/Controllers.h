#pragma once

#include <memory>

#include "content/art/characters/Clips.h"

namespace engine {
class AnimatorController;
}

/// Which clip a character plays for which parameters. Each starts in the state "Idle". A new role takes a few lines:
///
///     auto waiter = controllers::Walker("Walk");
///     waiter->Float("WithBox").Overlay(clips::Carry(), [](const Animator& a) { return a.GetFloat("WithBox") > 0; });
namespace content::controllers {

using Shared = std::shared_ptr<const engine::AnimatorController>;

/// Plays one clip for ever.
Shared Looping(engine::Clip clip);
/// "Idle", or "Walk" while the bool `parameter` is set. Add to it, and `Choose` anew if it gains states.
std::shared_ptr<engine::AnimatorController> Walker(const char* parameter, engine::Clip gait = clips::Walk());

/// The player in the hotel and the pool: bool "Run", floats "WithBox" and "IdItem", int "ItemParam". The whole part of
/// "WithBox" is 0 on foot and more on a ride; a half on top of it means carrying.
Shared Avatar();
/// The player in the restaurant, with the same parameters: "WithBox" counts the trays carried.
Shared RestaurantAvatar();

/// Bools "Walk" and "ToBed", floats "pee" and "WalkBlend" (1 holds the hand's item up), and the triggers "isSitting"
/// and "stopSitting", which enter and leave the state "SittingWC". See `clips::Sleep` and `clips::Sit` for the places.
Shared HotelGuest(Vec3 bed = clips::kBedBehind, Vec3 seat = clips::kSeatBehind);
/// Bools "Walk" and "Clean". Give the rig `props::Mop()` to hold.
Shared Cleaner();
/// Float "Speed" and bool "HasBoxes".
Shared Loader();
Shared Receptionist();
Shared ParkingAttendant();

}  // namespace content::controllers
