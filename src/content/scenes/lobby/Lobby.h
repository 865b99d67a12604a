#pragma once

#include <vector>

#include "content/scenes/lobby/LobbyGuest.h"

namespace content {

/// The inside of the lobby's walls spans this far from the origin along x and z.
inline constexpr Vec2 kLobbyHalfSize{6.0f, 8.0f};

/// A furnished lobby in its garden, with the player and twenty guests.
void BuildLobby();
/// Walls, furniture and garden. Returns the places where guests spend their time.
std::vector<LobbyPlace> FurnishLobby(engine::Object& root);

}  // namespace content
