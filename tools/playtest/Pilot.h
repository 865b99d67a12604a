#pragma once

#include "playtest/Bot.h"

/// Playing the drone puzzle by tapping.
namespace playtest {

/// Leaves the save of a player who has come as far as the level of that number, and closes the program.
void PreparePuzzle(Bot& bot, int level);

void TapNode(Bot& bot, int node);
/// Taps a drone and then its target, and waits until the board has answered.
void MoveDrone(Bot& bot, int from, int to);
/// Wins the level that is showing, which must be free of bans, by the solver's moves, and waits for its popup.
void WinLevel(Bot& bot);

}  // namespace playtest
