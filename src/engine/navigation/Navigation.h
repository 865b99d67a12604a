#pragma once

#include <optional>
#include <vector>

#include "engine/Service.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavAgent;
class WalkableArea;

/// Keeps the walkable mesh and moves the agents over it.
///
/// The mesh is always the active WalkableAreas without the active solids: showing or hiding either bakes the few tiles
/// beneath it again, and agents under way find new paths. So a solid should not move all the time (make a swinging
/// door a barrier, or nothing). An opening needs to be a metre wide for agents to pass.
class Navigation : public Service<Navigation> {
public:
    /// How far agents keep from solids.
    static constexpr float kAgentRadius = 0.3f;

    /// The nearest walkable point, if there is one within `maxDistance`.
    static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

    void Step();

    /// The room taken up by the agents that the player keeps clear of, within `reach` of a point.
    std::vector<Volume> BodiesNear(Vec2 point, float reach) const;
    /// Someone who walks without an agent, as the player does, and whom agents step aside for in the next step.
    void AddBystander(Vec2 position) { bystanders.push_back(position); }

    /// The mesh, brought up to date.
    const NavMesh& Mesh();
    std::vector<FloorRect> Floors() const;

private:
    friend class NavAgent;
    friend class WalkableArea;

    /// Where an agent was when this step began. A bystander has none.
    struct Neighbour {
        const NavAgent* agent;
        Vec2 position;
    };

    void Add(WalkableArea& area);
    void Remove(WalkableArea& area);
    /// How hard the others press the agent to its right, from -1 to 1.
    float CrowdPush(const NavAgent& agent) const;

    NavMesh mesh{kAgentRadius};
    std::vector<WalkableArea*> areas;
    std::vector<NavAgent*> agents;
    std::vector<Neighbour> crowd;  // By x.
    std::vector<Vec2> bystanders;
    bool areasChanged = false;
    uint32_t obstacleRevision = 0;
    uint32_t meshRevision = 0;
    uint32_t lastSerial = 0;
};

}  // namespace engine
