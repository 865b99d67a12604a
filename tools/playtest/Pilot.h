#pragma once

#include "playtest/Bot.h"

/// Playing the drone puzzle by tapping.
namespace playtest {

/// Leaves the save of a player who has come as far as the level of that number, and closes the program.
void PreparePuzzle(Bot& bot, int level);

void TapNode(Bot& bot, int node);
/// Taps a drone and then its target, and waits until the board has answered.
void MoveDrone(Bot& bot, int from, int to);
/// Makes that many of the solver's moves from the start of a level, or fewer if they win it.
void PlayWell(Bot& bot, int moves);
/// Plays well to the end, and waits for the popup.
void WinLevel(Bot& bot);

}  // namespace playtest
