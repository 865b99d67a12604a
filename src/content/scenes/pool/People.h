#pragma once

#include "content/scenes/shared/PlayerRig.h"
#include "engine/scene/Template.h"
#include "pool/Forward.h"

/// Everybody in the resort.
namespace content::poolscene {

/// With the stack, the purse and the rides.
PlayerRig BuildPoolPlayer();
/// Couples come off one ferry and leave by the other.
void BuildGuestFlow(engine::Object& root);
/// Both kinds come out of their tent.
void BuildThieves(engine::Object& root);

/// A stack of so many on the rig's arms.
pool::PlayerHold& AddHold(engine::Object& holder, CharacterRig& rig, int capacity);
/// Somebody who is only there to be seen, doing one thing for ever.
CharacterRig& PlaceExtra(engine::Object& parent, const Look& look, engine::Clip clip, Vec3 position, float yaw = 0);

}  // namespace content::poolscene
