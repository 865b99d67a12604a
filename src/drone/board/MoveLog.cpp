/*
 * Writes the routes that the turns work with to the log, node by node, and changes nothing on the
 * board.
 */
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
    // A route begins with the node the drone stands on, so two entries are one step. For 3, 7, 9
    // the log adds 3 and 7.
    if (route.size() <= 2) return;
    Info("fixed path count = {}", route.size());
    for (const int id : {route[0], route[1]}) Info("fixed Node = {}", id);
}

}  // namespace

void PlayerRoute(int from, int to, const MovePath& route) {
    Info("from node = {} toNode = {} path count = {}", from, to, route.size());
    ListNodes(route);
    ListFirstStep(route);
}

void EnemyRoutes(const std::vector<MovePath>& routes, NodeSet locked) {
    for (const MovePath& route : routes) {
        // Each route must hold at least one node; its last is the end node it leads to.
        Info("endNode = {} path count = {}", route.back(), route.size());
        ListNodes(route);
        ListFirstStep(route);
    }
    if (routes.empty()) return NoRoute();
    // DoEnemy picks its step with the same call, so change both together.
    ListFirstStep(Board::Preferred(routes, locked));
}

void NoRoute() { Info("has path false"); }

void Wander(int to) { Info("has path false move to node = {}", to); }

}  // namespace drone::movelog
