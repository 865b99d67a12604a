#pragma once

#include "content/art/characters/Anatomy.h"
#include "engine/animation/Clip.h"

/// Everything that a character can be seen doing. Nearly all loop. A clip with a place (`seat`, `bed`) moves the body
/// there from where the character stands, so an agent can stop on free floor beside the furniture.
namespace content::clips {

using engine::Clip;

Clip Idle();
Clip Walk();
Clip Run();
/// Tiptoes, hunched.
Clip Sneak();
/// Hands on hips, tapping a foot and looking about.
Clip WaitImpatiently();
/// Stands and wiggles.
Clip Toilet();
/// Sweeps with what the right hand holds (`props::Mop`).
Clip Clean();
Clip WorkAtDesk();
Clip Wave();
Clip Cheer();
/// Three different dances; `style` wraps round.
Clip Dance(int style = 0);
/// Stands on a board or scooter whose deck is at `deckHeight`.
Clip Ride(bool moving, float deckHeight = 0.2f);

/// The middle of a seat's cushion, for a character who stands just in front of it with its back to it.
inline constexpr Vec3 kSeatBehind{0.0f, anatomy::kSeatHeight, -0.75f};
Clip Sit(Vec3 seat = kSeatBehind);
Clip Eat(Vec3 seat = kSeatBehind);
Clip Drink(Vec3 seat = kSeatBehind);

/// The point of the mattress under the hips, for a character who stands at the bed's foot with its back to it. The
/// middle of the head then lies 0.7 further back.
inline constexpr Vec3 kBedBehind{0.0f, anatomy::kBedHeight, -1.35f};
Clip Sleep(Vec3 bed = kBedBehind);
/// Once: hops backward onto the bed and falls into the pillow.
Clip JumpIntoBed(Vec3 bed = kBedBehind);
/// Reclines with the hands behind the head.
Clip Lie(Vec3 bed = kBedBehind);
/// Crawls face forward in water whose surface is at `waterLevel`.
Clip Swim(float waterLevel = 0.1f);
Clip TreadWater(float waterLevel = 0.1f);

// Overlays: they pose only the arms, so that they go over standing, walking, running and riding alike.

/// Both arms forward, under the rig's `carry` point.
Clip Carry();
/// A tray on each hand.
Clip CarryTwo();
/// Holds what is in the right hand upright and clear of the legs.
Clip HoldUpright();

}  // namespace content::clips
