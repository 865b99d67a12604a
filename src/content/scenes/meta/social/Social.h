#pragma once

#include "engine/ui/Button.h"

/// The panels about the player and other players. Each goes under `panels`, and `opener` opens it.
namespace content::metascene {

void BuildLeaderboard(engine::Object& panels, engine::Button& opener);
void BuildChatLobby(engine::Object& panels, engine::Button& opener);
/// With the name field, and the ways to the options and to the scene "Profile".
void BuildPlayerCard(engine::Object& panels, engine::Button& opener);

}  // namespace content::metascene
