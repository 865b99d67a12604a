#pragma once

#include "drone/rules/Board.h"

/// The log's account of why each drone went where it did.
namespace drone::movelog {

/// The route of a tap on `to`, which may be empty.
void PlayerRoute(int from, int to, const MovePath& route);
/// Every route that an enemy weighs, and the one that it takes; or that it has none.
void EnemyRoutes(const std::vector<MovePath>& routes, NodeSet locked);
/// A drone with no route looks for a free neighbour, and may then wander to one.
void NoRoute();
void Wander(int to);

}  // namespace drone::movelog
