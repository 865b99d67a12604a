#pragma once

#include "engine/timing/Random.h"
#include "playtest/Bot.h"

namespace playtest {

/// One thoughtless act: a tap, a drag, a swipe, a turn of the wheel, a pause or a wait.
void Fidget(Bot& bot, engine::RandomStream& random);

}  // namespace playtest
