#pragma once

#include "playtest/Bot.h"

namespace playtest {

/// Leaves the save of a player who is past the lessons and owns everything in the first `zones` zones and the lobby,
/// with rooms in every design, and closes the program.
void PrepareBuiltHotel(Bot& bot, int zones = 9);

}  // namespace playtest
