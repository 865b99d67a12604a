/*
 * Works out where each kind of drone may step. The constructor derives neighbour sets and a copy
 * of the graph with every node open; player and blocker steps are then plain set subtraction,
 * while enemy steps come from cheapest routes. Straight steps and route steps are cached in
 * mutable members, so even const queries write to the board.
 */
#include "drone/rules/Board.h"

#include <algorithm>
#include <tuple>

#include "drone/rules/CheapestRoutes.h"

namespace drone {

// The parameter has been moved from when openGraph is built, so that copies the member, which must
// stay declared before it.
Board::Board(engine::Graph graph, std::vector<int> endNodes)
    : graph(std::move(graph)), openGraph(this->graph), endNodes(std::move(endNodes)) {
    for (engine::GraphNode& node : openGraph.nodes) {
        node.isOpen = true;
        nodes.Add(node.id);
    }
    for (const int id : this->endNodes) ends.Add(id);
    for (const engine::GraphPath& path : this->graph.paths) {
        neighbours.at(path.from).Add(path.to);
        neighbours.at(path.to).Add(path.from);
    }
}

NodeSet Board::StraightSteps(int node) const {
    // An empty set is a valid answer too, so what is known has to be marked separately.
    if (!knowsStraightSteps.Contains(node)) {
        for (const int target : neighbours.at(node)) {
            // A direct path of cost 3 fails beside a detour of cost 2, and also beside one of cost
            // 3, since the search might return either.
            if (CheapestRoutes(openGraph, node, target).FirstSteps() == NodeSet{target}) {
                straightSteps.at(node).Add(target);
            }
        }
        knowsStraightSteps.Add(node);
    }
    return straightSteps.at(node);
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
    // A route can only begin at a free neighbour, so with one or none there is nothing to search
    // for.
    if (free.Count() <= 1) return free;

    // Other locks change neither the graph that the enemy sees nor the ranking of end nodes.
    // Leaving them out lets more positions share an entry.
    const NodeSet heeded = occupancy.GetLockNideIds() & (near | ends);
    // The node fills the low eight bits and the locks those above: node 5 with lock bits 6 gives
    // 1541.
    const auto [known, isNew] = routeSteps.try_emplace(std::uint64_t{heeded.Bits()} << 8 | static_cast<unsigned>(node));
    if (isNew) known->second = RouteSteps(node, heeded);
    return known->second.Empty() ? free : known->second;
}

NodeSet Board::RouteSteps(int node, NodeSet heeded) const {
    // The enemy takes the route that ranks first, but the search may return any cheapest route to each end node, and
    // routes to one end node may differ in length. So a step is possible when one of its routes ranks before the
    // longest route to every other end node.
    const engine::Graph seen = DisableNodesBlockedForEnemy(node, heeded);
    std::vector<CheapestRoutes> toEnds;
    toEnds.reserve(endNodes.size());
    for (const int end : endNodes) toEnds.emplace_back(seen, node, end);
    // Smaller ranks first: a free end node five nodes away beats a taken one two nodes away, and
    // the index settles ties.
    const auto rank = [&](std::size_t end, int nodeCount) {
        return std::tuple(heeded.Contains(endNodes[end]), nodeCount, end);
    };

    NodeSet steps;
    for (std::size_t end = 0; end < toEnds.size(); ++end) {
        for (const int step : toEnds[end].FirstSteps()) {
            for (int nodeCount = 2; nodeCount <= NodeSet::kLastId; ++nodeCount) {
                if ((toEnds[end].NodeCounts(step) >> nodeCount & 1u) == 0) continue;
                bool canRankFirst = true;
                for (std::size_t other = 0; other < toEnds.size(); ++other) {
                    if (other == end || toEnds[other].FirstSteps().Empty()) continue;
                    // With 4 nodes here and 3 or 5 to the other end node, the step counts, because
                    // the search may return the 5.
                    canRankFirst = canRankFirst && rank(end, nodeCount) < rank(other, toEnds[other].MostNodes());
                }
                if (canRankFirst) steps.Add(step);
            }
        }
    }
    return steps;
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
    // The first of equals wins, which matches the index in the rank of RouteSteps. The result
    // points into `routes`, which must outlive it.
    return *std::ranges::min_element(routes, {}, rank);
}

engine::Graph Board::DisableNodesBlockedForEnemy(int enemyOnNode, NodeSet locked) const {
    const NodeSet closed = locked & GetNearByNodes(enemyOnNode);
    engine::Graph seen = openGraph;
    for (const int id : closed) seen.FindNode(id)->isOpen = false;
    return seen;
}

}  // namespace drone
