#pragma once

#include "engine/ui/Sprite.h"

/// Pictures of rewards, from a handful at size 0 to a heap at 6.
namespace content::hoards {

engine::Sprite Cash(int size);
engine::Sprite Gems(int size);
engine::Sprite Coins(int size);

/// The piggy bank, with a coin over its slot.
engine::Sprite Piggy();

}  // namespace content::hoards
