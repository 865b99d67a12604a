#include "drone/board/MoveLog.h"

#include "engine/Log.h"

namespace drone::movelog {
namespace {

using engine::log::Info;

void ListNodes(const MovePath& route) {
    for (const int id : route) Info("Node = {}", id);
}

/// Only a route that is longer than one step has to be cut.
void ListFirstStep(const MovePath& route) {
    if (route.size() <= 2) return;
    Info("fixed path count = {}", route.size());
    for (const int id : {route[0], route[1]}) Info("fixed Node = {}", id);
}

}  // namespace

void PlayerStep(int from, int to) {
    Info("from node = {} toNode = {} path count = 2", from, to);
    ListNodes({from, to});
}

bool EnemyRoutes(const Board& board, int node, NodeSet locked) {
    const std::vector<MovePath> routes = board.EnemyRoutes(node, locked);
    for (const MovePath& route : routes) {
        Info("endNode = {} path count = {}", route.back(), route.size());
        ListNodes(route);
        ListFirstStep(route);
    }
    if (routes.empty()) return false;
    ListFirstStep(Board::Preferred(routes, locked));
    return true;
}

void NoRoute() { Info("has path false"); }

void Wander(int to) { Info("has path false move to node = {}", to); }

}  // namespace drone::movelog
