#pragma once

#include "drone/rules/Board.h"

/// The log's account of why each drone went where it did.
namespace drone::movelog {

void PlayerStep(int from, int to);
/// Every route that the enemy on `node` weighs, and the one that it takes. False when it has none.
bool EnemyRoutes(const Board& board, int node, NodeSet locked);
/// A drone with no route looks for a free neighbour, and may then wander to one.
void NoRoute();
void Wander(int to);

}  // namespace drone::movelog
