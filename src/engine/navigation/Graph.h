#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A place in a Graph.
struct GraphNode {
    int id = 0;
    Vec3 position{0};
    bool isOpen = true;  ///< A route may start on a closed node but never enters one.
};

/// A link between two nodes of a Graph.
struct GraphPath {
    int from = 0;
    int to = 0;
    int cost = 1;
    bool isOneWay = false;
    bool isOpen = true;
};

/// Nodes joined by paths, with a search for the cheapest route between two of them.
class Graph {
public:
    std::vector<GraphNode> nodes;
    std::vector<GraphPath> paths;

    /// Null if there is no node with this id.
    GraphNode* FindNode(int id);
    const GraphNode* FindNode(int id) const;

    /// The node ids of a route of least total cost, both ends included. Empty if there is no route.
    std::vector<int> FindRoute(int startId, int targetId) const;
};

}  // namespace engine
