#pragma once

#include <string>

#include "content/art/Modelling.h"
#include "content/art/hotel/RoomDesigns.h"

namespace engine {
class Animator;
class Image;
class Object;
}  // namespace engine

/// The things in the hotel that move when the game tells their animator to. Each furnishes the object that it is given.
namespace content::mechanisms {

/// Two leaves across x that swing toward +z. Triggers "open" and "close".
engine::Animator& DoubleDoor(engine::Object& door, float width, Paint paint);
/// Two leaves across x, at `position`, that draw back to the sides. Triggers "open" and "close".
engine::Animator& SlidingDoors(engine::Object& lift, Vec3 position, float width);
/// One leaf across x. The trigger "OpenDoor" plays the state "ToiletDoor", in which it swings to and fro.
engine::Animator& CubicleDoor(engine::Object& door, float width, Paint paint);
/// A post whose arm reaches toward -x. Triggers "open" and "close".
engine::Animator& BoomGate(engine::Object& gate, float length);
/// Changes, with a bounce, between tidy and messy by the bool "IsDirty".
engine::Animator& DirtyThing(engine::Object& thing, const room::Messable& looks);

/// These fill `dial` from an animator on `timer`. The first ends in the event "CleanDone" and
/// runs at the speed of the float "speedClean"; the second ends in "KeyFillComplete".
engine::Animator& CleaningTimer(engine::Object& timer, engine::Image& dial);
engine::Animator& CheckInTimer(engine::Object& timer, engine::Image& dial);
/// The same for any job that takes `seconds` and ends in `event`.
engine::Animator& Timer(engine::Object& timer, engine::Image& dial, float seconds, std::string event);

}  // namespace content::mechanisms
