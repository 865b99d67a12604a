#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/Bot.h"

namespace playtest {

/// Each leaves a save in the bot's data folder, and closes the program.

using PoolKeys = std::vector<std::pair<std::string, int>>;

/// A player who has seen the hotel and is past the pool's tutorial, with these preferences.
void PreparePool(Bot& bot, const PoolKeys& keys = {});

/// One who owns everything in the pool and its annex, with sunbeds and rooms in many designs.
void PrepareBuiltPool(Bot& bot);

}  // namespace playtest
