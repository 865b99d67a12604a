#pragma once

#include "playtest/Bot.h"

/// The stick as a player holds it straight at a place, without following any route.
namespace playtest {

/// Where the finger goes down: on the world, clear of the buttons along the bottom.
engine::Vec2 StickGrip();
/// Takes one step with the finger, which is down at `grip`, pulled toward `place` as seen from the avatar.
void AimStickAt(Bot& bot, engine::Vec2 grip, engine::Vec3 place);

}  // namespace playtest
