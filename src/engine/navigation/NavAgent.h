#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the floor to a destination, round solids and, softly, round other agents.
///
/// Others only ever nudge it sideways from its path, so no crowd can delay it and two may end on the same point.
/// Disabling it drops the path and leaves the object to its parent. Far from any walkable area it walks straight.
class NavAgent : public Component {
public:
    /// At 0 it stands still and keeps its path.
    float speed = 3.5f;
    float acceleration = 20;
    /// Degrees a second.
    float angularSpeed = 540;
    /// It stops just inside this distance from the destination; with the default, right on it.
    float stoppingDistance = kArrivalMargin;
    /// How much room it takes up, which the player keeps clear of where there is room to. 0 lets the player through.
    float bodyRadius = 0.3f;

    /// Finds the path at once. It ends at the nearest point that can be reached. Repeating a destination is free, and
    /// one given to a disabled agent is taken up when it is enabled.
    void SetDestination(Vec3 point);
    /// Where the path really ends. The agent's own position when it has none.
    Vec3 Destination() const;
    /// Stops on the spot and forgets the destination.
    void Stop();

    /// Standing at its destination, or without one.
    bool Arrived() const { return !HasPath(); }
    bool HasPath() const { return nextCorner < corners.size(); }
    /// Along the path.
    float RemainingDistance() const { return remaining; }
    /// Exactly zero when it stands.
    Vec3 Velocity() const { return velocity; }

private:
    friend class Navigation;

    static constexpr float kArrivalMargin = 0.05f;

    void OnEnable() override;
    void OnDisable() override;

    void Plan();
    void Halt();
    float DistanceToGo() const;
    void Walk(float seconds, float crowdPush);
    void FollowPath(float distance);
    Vec2 PointAhead(float distance) const;
    void Sidestep(float distance, float crowdPush);

    std::optional<Vec2> requested;
    std::vector<Vec2> corners;
    std::size_t nextCorner = 0;
    float remaining = 0;
    float pace = 0;
    Vec2 onPath;    ///< Where it would be with nobody else about.
    Vec2 sidestep;  ///< From there to where it is.
    Vec2 heading;
    Vec3 velocity;
    Vec3 lastPosition;
    uint32_t meshRevision = 0;
    uint32_t serial = 0;
};

}  // namespace engine
