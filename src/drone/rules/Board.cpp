#include "drone/rules/Board.h"

#include <optional>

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
    return GetNearByNodes(node) - occupancy.Locked() - occupancy.blockers;
}

NodeSet Board::BlockerSteps(int node, const Occupancy& occupancy) const {
    return GetNearByNodes(node) - occupancy.Locked();
}

NodeSet Board::EnemySteps(int node, const Occupancy& occupancy) const {
    const NodeSet near = GetNearByNodes(node);
    const NodeSet free = near - occupancy.Locked();
    if (free.Count() <= 1) return free;

    const NodeSet heeded = occupancy.Locked() & (near | ends);
    const auto [known, isNew] = firstSteps.try_emplace(std::uint64_t{heeded.Bits()} << 8 | static_cast<unsigned>(node));
    if (isNew) known->second = FirstStepOfRoute(node, heeded);
    return known->second != 0 ? NodeSet{known->second} : free;
}

int Board::FirstStepOfRoute(int node, NodeSet locked) const {
    // An enemy is short-sighted: it plans straight through any lock that is not right beside it.
    engine::Graph seen = graph;
    const NodeSet closed = locked & GetNearByNodes(node);
    for (const int id : closed) seen.FindNode(id)->isOpen = false;

    int step = 0;
    std::optional<std::pair<bool, std::size_t>> best;
    for (const int end : endNodes) {
        const std::vector<int> route = seen.FindRoute(node, end);
        if (route.size() < 2) continue;
        // Any free end node comes before one that is taken, and then the nearer before the farther.
        const std::pair rank(locked.Contains(end), route.size());
        if (best && *best <= rank) continue;
        best = rank;
        step = route[1];
    }
    return step;
}

}  // namespace drone
