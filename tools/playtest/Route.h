#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"

namespace playtest {

/// Where a walk should end.
struct Goal {
    engine::Vec2 point;
    /// When there is one, touching it is enough where its middle can't be reached.
    std::optional<engine::Volume> trigger;
    float within = 0;
};

/// A way to a goal for the player's capsule, which barriers stop as well as solids.
class Route {
public:
    /// Brings the floor plan that routes are found on up to date with the scene.
    static void Survey(const engine::CharacterController& capsule);

    Route(const engine::CharacterController& capsule, const Goal& goal);

    /// Empty when the route leads to the goal.
    const std::string& Problem() const { return problem; }
    /// The point to head for, passing those within `stride` of `position`. Nothing at the end of the route.
    std::optional<engine::Vec2> Next(engine::Vec2 position, float stride);
    /// Where the route turns, to its end.
    const std::vector<engine::Vec2>& Corners() const { return corners; }

private:
    const engine::NavMesh* plan = nullptr;
    std::vector<engine::Vec2> corners;
    std::size_t next = 0;
    std::string problem;
};

std::string Describe(engine::Vec2 point);

}  // namespace playtest
