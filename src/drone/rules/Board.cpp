#include "drone/rules/Board.h"

#include <algorithm>

namespace drone {

Board::Board(engine::Graph graph, std::vector<int> endNodes) : graph(std::move(graph)), endNodes(std::move(endNodes)) {
    for (const engine::GraphNode& node : this->graph.nodes) nodes.Add(node.id);
    for (const int id : this->endNodes) ends.Add(id);
    for (const engine::GraphPath& path : this->graph.paths) {
        neighbours.at(path.from).Add(path.to);
        neighbours.at(path.to).Add(path.from);
    }
}

NodeSet Board::GetPlayerCanMoveNodes(int node, const Occupancy& occupancy) const {
    return GetNearByNodes(node) - occupancy.GetLockNideIds() - occupancy.blockerBlockedNodes;
}

NodeSet Board::BlockerSteps(int node, const Occupancy& occupancy) const {
    return GetNearByNodes(node) - occupancy.GetLockNideIds();
}

NodeSet Board::EnemySteps(int node, const Occupancy& occupancy) const {
    const NodeSet near = GetNearByNodes(node);
    const NodeSet free = near - occupancy.GetLockNideIds();
    if (free.Count() <= 1) return free;

    const NodeSet heeded = occupancy.GetLockNideIds() & (near | ends);
    const auto [known, isNew] = firstSteps.try_emplace(std::uint64_t{heeded.Bits()} << 8 | static_cast<unsigned>(node));
    if (isNew) {
        const std::vector<MovePath> routes = EnemyRoutes(node, heeded);
        known->second = routes.empty() ? 0 : Preferred(routes, heeded)[1];
    }
    return known->second != 0 ? NodeSet{known->second} : free;
}

std::vector<MovePath> Board::EnemyRoutes(int node, NodeSet locked) const {
    const engine::Graph seen = DisableNodesBlockedForEnemy(node, locked);
    std::vector<MovePath> routes;
    for (const int end : endNodes) {
        MovePath route = seen.FindRoute(node, end);
        if (route.size() >= 2) routes.push_back(std::move(route));
    }
    return routes;
}

const MovePath& Board::Preferred(const std::vector<MovePath>& routes, NodeSet locked) {
    const auto rank = [locked](const MovePath& route) {
        return std::pair(locked.Contains(route.back()), route.size());
    };
    return *std::ranges::min_element(routes, {}, rank);
}

engine::Graph Board::DisableNodesBlockedForEnemy(int enemyOnNode, NodeSet locked) const {
    const NodeSet closed = locked & GetNearByNodes(enemyOnNode);
    engine::Graph seen = graph;
    for (const int id : closed) seen.FindNode(id)->isOpen = false;
    return seen;
}

}  // namespace drone
