/*
 * Turns a level's stored layout into the Board that the game plays on, and states the rules that a
 * layout must keep. All hands out the rows of the level table, MakeBoard copies one row into a
 * graph, and Check reports each broken rule under the name of its field. Both take a node's id to
 * be its place in the list plus one.
 */
#include "drone/rules/LevelLayout.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace drone {

const std::vector<LevelLayout>& LevelLayout::All() { return engine::Table<std::vector<LevelLayout>>("drone/levels"); }

Board LevelLayout::MakeBoard() const {
    engine::Graph graph;
    for (const LevelNode& node : nodes) {
        // The camera looks toward -z, with +x on its left.
        const engine::Vec2 at = node.position;
        // The size before the push gives the id, so the first node gets 1. A position of (2, 3)
        // becomes (-2, 0, -3).
        graph.nodes.push_back({static_cast<int>(graph.nodes.size()) + 1, {-at.x, 0, -at.y}, node.isOpen});
    }
    for (const LevelPath& path : paths) {
        graph.paths.push_back({path.IDOfA, path.IDOfB, path.cost, path.isOneWay, path.isOpen});
    }
    return {std::move(graph), endNodes};
}

void LevelLayout::Check(engine::FieldVisitor& check) const {
    check.That(std::ssize(nodes) <= NodeSet::kLastId, "nodes", "must be at most 31");
    const auto isNode = [this](int id) { return id >= 1 && id <= std::ssize(nodes); };
    for (const LevelPath& path : paths) {
        check.That(path.IDOfA != path.IDOfB && isNode(path.IDOfA) && isNode(path.IDOfB), "paths",
                   "must each join two nodes");
        // A route could go round a loop of free paths for ever.
        check.That(path.cost >= 1, "paths", "must each cost at least 1");
    }

    // One set serves all four lists, so a node named in two of them fails just as one named twice
    // in the same list does.
    NodeSet taken;
    const auto checkPlaces = [&](const std::vector<int>& ids, std::string_view field) {
        for (const int id : ids) {
            check.That(isNode(id) && !taken.Contains(id), field, "must be nodes that hold nothing else");
            taken.Add(id);
        }
    };
    checkPlaces(endNodes, "endNodes");
    checkPlaces(playerSpawnNodes, "playerSpawnNodes");
    checkPlaces(enemySpawnNodes, "enemySpawnNodes");
    checkPlaces(blockerSpawnNodes, "blockerSpawnNodes");
    check.That(!playerSpawnNodes.empty(), "playerSpawnNodes", "must not be empty");
    check.That(!enemySpawnNodes.empty(), "enemySpawnNodes", "must not be empty");
}

}  // namespace drone
