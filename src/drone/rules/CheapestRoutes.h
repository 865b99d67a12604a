#pragma once

#include <array>
#include <cstdint>

#include "drone/rules/NodeSet.h"
#include "engine/navigation/Graph.h"

namespace drone {

/// Every route that a search for the cheapest one might return, told by its first step. The search is free to pick any
/// of them, so whoever must be sure of the game's next move asks this rather than the search.
class CheapestRoutes {
public:
    /// From `from` to `to` along the paths and nodes of `graph` that are open, as the graph's own search goes.
    CheapestRoutes(const engine::Graph& graph, int from, int to);

    /// The second nodes of the cheapest routes. Empty when there is no route.
    NodeSet FirstSteps() const { return firstSteps; }
    /// The numbers of nodes, both ends counted, that a cheapest route through `step` may have: bit n for n nodes.
    std::uint32_t NodeCounts(int step) const { return nodeCounts.at(step); }
    /// The most nodes that any of them has; 0 when there is none.
    int MostNodes() const;

private:
    NodeSet firstSteps;
    std::array<std::uint32_t, NodeSet::kLastId + 1> nodeCounts{};
};

}  // namespace drone
