#pragma once

#include <optional>

#include "playtest/Bot.h"

namespace playtest {

/// Leaves the save of a player who is past the lessons and owns everything in the first `zones` zones (by default all
/// that the hotel has) and the lobby, with rooms in every design, and closes the program.
void PrepareBuiltHotel(Bot& bot, std::optional<int> zones = {});

}  // namespace playtest
