#include "drone/rules/CheapestRoutes.h"

#include <bit>
#include <limits>

namespace drone {
namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();

/// Whether the search may walk `path` from `from` to `to`.
bool Leads(const engine::GraphPath& path, int from, int to) {
    return path.isOpen &&
           ((path.from == from && path.to == to) || (!path.isOneWay && path.to == from && path.from == to));
}

}  // namespace

CheapestRoutes::CheapestRoutes(const engine::Graph& graph, int from, int to) {
    const engine::GraphNode* target = graph.FindNode(to);
    if (from == to || !graph.FindNode(from) || !target || !target->isOpen) return;

    // The cost from each node to `to`, settled from `to` outwards. Only the start may be closed, and a route never
    // passes through it again.
    std::array<int, NodeSet::kLastId + 1> cost;
    cost.fill(kUnreached);
    cost.at(to) = 0;
    NodeSet settled;
    std::array<int, NodeSet::kLastId + 1> order{};
    int settledCount = 0;
    for (;;) {
        int next = 0;
        for (const engine::GraphNode& node : graph.nodes) {
            if (!settled.Contains(node.id) && cost.at(node.id) != kUnreached &&
                (next == 0 || cost.at(node.id) < cost.at(next))) {
                next = node.id;
            }
        }
        if (next == 0) break;
        settled.Add(next);
        order.at(settledCount++) = next;
        if (next == from) continue;
        for (const engine::GraphPath& path : graph.paths) {
            for (const int before : {path.from, path.to}) {
                const engine::GraphNode* node = graph.FindNode(before);
                if (!node || (!node->isOpen && before != from) || !Leads(path, before, next)) continue;
                if (cost.at(next) + path.cost < cost.at(before)) cost.at(before) = cost.at(next) + path.cost;
            }
        }
    }
    if (cost.at(from) == kUnreached) return;

    // Bit k of a node's mask: some cheapest route from it to `to` takes k paths. Nearer nodes are settled first.
    std::array<std::uint32_t, NodeSet::kLastId + 1> pathCounts{};
    pathCounts.at(to) = 1;
    const auto onCheapest = [&](const engine::GraphPath& path, int at, int step) {
        return step != from && cost.at(step) != kUnreached && Leads(path, at, step) &&
               cost.at(at) == path.cost + cost.at(step);
    };
    for (int i = 1; i < settledCount; ++i) {
        const int at = order.at(i);
        for (const engine::GraphPath& path : graph.paths) {
            for (const int step : {path.from, path.to}) {
                if (!onCheapest(path, at, step)) continue;
                pathCounts.at(at) |= pathCounts.at(step) << 1;
                if (at == from) {
                    firstSteps.Add(step);
                    nodeCounts.at(step) |= pathCounts.at(step) << 2;
                }
            }
        }
    }
}

int CheapestRoutes::MostNodes() const {
    std::uint32_t all = 0;
    for (const std::uint32_t counts : nodeCounts) all |= counts;
    return all == 0 ? 0 : std::bit_width(all) - 1;
}

}  // namespace drone
