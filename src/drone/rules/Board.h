#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "drone/rules/NodeSet.h"
#include "engine/navigation/Graph.h"

namespace drone {

/// Node ids, from where a drone stands to its goal.
using MovePath = std::vector<int>;

/// Who stands where at one moment.
struct Occupancy {
    NodeSet playerBlockedNodes;
    NodeSet enemyBlockedNodes;
    NodeSet blockerBlockedNodes;
    NodeSet playerBanNodes;

    /// The nodes that nobody may enter. A blocker's node is not among them: it stops only the player.
    NodeSet GetLockNideIds() const { return playerBlockedNodes | enemyBlockedNodes | playerBanNodes; }
};

/// The rules of the puzzle on one graph: where each kind of drone may step next. It knows nothing of scenes, time or
/// chance, so the game, the solver and the bot all go by it.
class Board {
public:
    /// Enemies break ties by the order of `endNodes`.
    Board(engine::Graph graph, std::vector<int> endNodes);

    const engine::Graph& Graph() const { return graph; }
    NodeSet Nodes() const { return nodes; }
    NodeSet EndNodes() const { return ends; }
    /// Every path counts, in both directions, even one that is closed or one-way to the enemies' routes.
    NodeSet GetNearByNodes(int node) const { return neighbours.at(node); }

    /// Any path counts, but a tap on a target sends the drone along the cheapest route to it, which may begin
    /// elsewhere.
    NodeSet GetPlayerCanMoveNodes(int node, const Occupancy& occupancy) const;
    /// The route that a tap on `target` sends the drone on `node` along; empty when there is none.
    MovePath PlayerRoute(int node, int target) const { return openGraph.FindRoute(node, target); }
    /// The neighbours to which every cheapest route goes straight, so that a tap on one is sure to land on it.
    NodeSet StraightSteps(int node) const;
    /// A blocker takes any of these, or stays.
    NodeSet BlockerSteps(int node, const Occupancy& occupancy) const;
    /// Every step that the enemy might take along its route, whichever of the cheapest ones the search returns, or,
    /// when it has no route, every free neighbour, of which it must take one. Empty when it is trapped.
    NodeSet EnemySteps(int node, const Occupancy& occupancy) const;

    /// The route to each end node that an enemy on `node` believes it can reach, as the search returns them.
    std::vector<MovePath> EnemyRoutes(int node, NodeSet locked) const;
    /// Any free end node comes before one that is taken, and then the nearer before the farther. There must be a route.
    static const MovePath& Preferred(const std::vector<MovePath>& routes, NodeSet locked);

private:
    /// The graph as an enemy sees it. It is short-sighted, and plans straight through any lock not right beside it.
    engine::Graph DisableNodesBlockedForEnemy(int enemyOnNode, NodeSet locked) const;

    /// Every possible step of `EnemySteps` when the enemy has a route; empty when it has none.
    NodeSet RouteSteps(int node, NodeSet heeded) const;

    engine::Graph graph;
    /// With every node open, as the game leaves them at the start of each of the player's turns.
    engine::Graph openGraph;
    std::vector<int> endNodes;
    NodeSet nodes;
    NodeSet ends;
    std::array<NodeSet, NodeSet::kLastId + 1> neighbours;
    /// Filled in as they are asked for, which a board drawn only to be looked at never is.
    mutable std::array<NodeSet, NodeSet::kLastId + 1> straightSteps;
    mutable NodeSet knowsStraightSteps;
    /// By the enemy's node and the locks that it heeds: the solver asks the same things over and over.
    mutable std::unordered_map<std::uint64_t, NodeSet> routeSteps;
};

}  // namespace drone
