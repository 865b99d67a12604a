/*
 * Looks up nodes and finds the cheapest route with Dijkstra's search. The frontier hands out the
 * cheapest reach first, and `cameFrom` records how each settled node was entered. The route is
 * then read backwards from the target.
 */
#include "engine/navigation/Graph.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <tuple>
#include <utility>

namespace engine {

const GraphNode* Graph::FindNode(int id) const {
    const auto found = std::ranges::find(nodes, id, &GraphNode::id);
    return found == nodes.end() ? nullptr : &*found;
}

GraphNode* Graph::FindNode(int id) { return const_cast<GraphNode*>(std::as_const(*this).FindNode(id)); }

std::vector<int> Graph::FindRoute(int startId, int targetId) const {
    if (!FindNode(startId)) return {};

    // No distance estimate guides the search: costs are unrelated to positions, so one could miss the cheapest route.
    using Reach = std::tuple<int, int, int>;  // Total cost, node, the node before it.
    std::priority_queue<Reach, std::vector<Reach>, std::greater<>> frontier;
    std::map<int, int> cameFrom;
    frontier.emplace(0, startId, startId);
    while (!frontier.empty() && !cameFrom.contains(targetId)) {
        const auto [cost, id, previous] = frontier.top();
        frontier.pop();
        // The first time a node is popped is its cheapest, provided that no path cost is negative;
        // dearer entries for it may still be queued and are dropped here.
        if (!cameFrom.emplace(id, previous).second) continue;
        for (const GraphPath& path : paths) {
            const bool forwards = path.from == id;
            const bool backwards = path.to == id && !path.isOneWay;
            if (!path.isOpen || !(forwards || backwards)) continue;
            const GraphNode* next = FindNode(forwards ? path.to : path.from);
            if (next && next->isOpen) frontier.emplace(cost + path.cost, next->id, id);
        }
    }
    if (!cameFrom.contains(targetId)) return {};

    // The walk back ends at the start, so equal ids give a route of that one node.
    std::vector<int> route{targetId};
    while (route.back() != startId) route.push_back(cameFrom.at(route.back()));
    std::ranges::reverse(route);
    return route;
}

}  // namespace engine
