/*
 * Moves an agent along a path of corners from the navigation mesh. `Plan` turns the requested
 * point into corners and a remaining length. `Walk` then picks a pace, advances `onPath` with
 * `FollowPath` and lets `Sidestep` shift the agent off that line under crowd pressure. The object
 * is placed at `onPath` plus `sidestep`, so crowding does not change progress along the path. If
 * something else moved the object, or the mesh changed, `Walk` plans again first.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

constexpr float kSamePoint = 1e-3f;
constexpr float kMaxSidestep = 0.7f;
// Per metre walked. All are below 1, so the way ahead always gains on the way aside.
constexpr float kSidestepRate = 0.6f;
constexpr float kReturnRate = 0.35f;
constexpr float kDodgeRate = 0.9f;

Vec2 Towards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

}  // namespace

void NavAgent::OnEnable() {
    Navigation& navigation = Navigation::Get();
    navigation.agents.push_back(this);
    serial = ++navigation.lastSerial;
    if (requested) Plan();
}

void NavAgent::OnDisable() {
    std::erase(Navigation::Get().agents, this);
    Stop();
}

void NavAgent::SetDestination(Vec3 point) {
    const bool repeated = requested && glm::distance(*requested, OnFloor(point)) < kSamePoint;
    if (repeated && IsRunning()) {
        Navigation& navigation = Navigation::Get();
        // Repeating is free only while the plan still holds: a rebuilt mesh or an object moved
        // from outside needs a new path.
        if (meshRevision == navigation.meshRevision && FlatDistance(Position(), lastPosition) < kSamePoint) return;
    }
    requested = OnFloor(point);
    if (IsRunning()) Plan();
}

Vec3 NavAgent::Destination() const {
    if (!corners.empty()) return AtHeight(corners.back(), 0);
    return requested ? AtHeight(*requested, 0) : Position();
}

void NavAgent::Stop() {
    requested.reset();
    corners.clear();
    remaining = 0;
    Halt();
}

void NavAgent::Halt() {
    // This makes `HasPath` false, but the corners stay so that `Destination` can still name the
    // path's end.
    nextCorner = corners.size();
    pace = 0;
    velocity = {};
}

void NavAgent::Plan() {
    Navigation& navigation = Navigation::Get();
    lastPosition = Position();
    onPath = OnFloor(lastPosition);
    sidestep = {};
    const Vec2 destination = requested.value_or(onPath);
    corners = navigation.Mesh().FindPath(onPath, destination).corners;
    if (corners.empty()) corners = {destination};
    meshRevision = navigation.meshRevision;
    nextCorner = 0;

    remaining = 0;
    Vec2 previous = onPath;
    for (const Vec2& corner : corners) remaining += glm::distance(std::exchange(previous, corner), corner);
    if (DistanceToGo() < kSamePoint) Halt();
}

// The default stopping distance gives `remaining` itself; a distance of 1 stops the agent with
// 0.95 left, just within what was asked.
float NavAgent::DistanceToGo() const { return remaining - std::max(stoppingDistance - kArrivalMargin, 0.0f); }

void NavAgent::Walk(float seconds, float crowdPush) {
    const Vec3 start = Position();
    if (meshRevision != Navigation::Get().meshRevision || FlatDistance(start, lastPosition) >= kSamePoint) Plan();
    if (!HasPath()) return;

    const float toGo = std::max(DistanceToGo(), 0.0f);
    // The highest pace from which `acceleration` can still brake to nothing in time: at 20, with
    // 0.1 left to go, that is 2.
    const float brakingPace = std::sqrt(2 * acceleration * toGo);
    pace = std::min({pace + acceleration * seconds, speed, brakingPace});
    velocity = {};
    // A speed of 0 waits here with the path intact; with nothing left to go, the step runs on so
    // that the agent can arrive.
    if (pace <= 0 && toGo > 0) return;

    const float stride = std::min(pace * seconds, toGo);
    const bool arrives = toGo - stride < kSamePoint;
    // The last sliver is taken in the same step, as braking would otherwise keep shrinking the
    // strides.
    FollowPath(arrives ? toGo : stride);
    Sidestep(stride, crowdPush);
    if (arrives) sidestep = {};

    const Vec3 end = AtHeight(onPath + sidestep, arrives ? 0 : MoveTowards(start.y, 0.0f, stride));
    const Vec3 moved = Flat(end - start);
    Quat rotation = Self().Rotation();
    if (glm::length(moved) > kSamePoint)
        rotation = RotateTowards(rotation, LookRotation(moved), angularSpeed * seconds);
    Self().SetPose(end, rotation);
    // Read back after the move, so that the next step can tell when something else has moved the
    // object.
    lastPosition = Position();
    velocity = moved / seconds;
    if (arrives) Halt();
}

void NavAgent::FollowPath(float distance) {
    remaining = std::max(remaining - distance, 0.0f);
    if (remaining == 0) {
        onPath = corners.back();
        return;
    }
    while (true) {
        const Vec2 stretch = corners[nextCorner] - onPath;
        const float length = glm::length(stretch);
        // A very short stretch keeps the old heading, since its direction is unreliable and a zero
        // length cannot be divided by.
        if (length > kSamePoint) heading = stretch / length;
        if (length > distance) {
            onPath += stretch * (distance / length);
            return;
        }
        onPath = corners[nextCorner];
        distance -= length;
        if (nextCorner + 1 == corners.size()) return;
        ++nextCorner;
    }
}

Vec2 NavAgent::PointAhead(float distance) const {
    Vec2 point = onPath;
    for (std::size_t i = nextCorner; i < corners.size() && distance > 0; ++i) {
        const float length = glm::distance(point, corners[i]);
        point = Towards(point, corners[i], distance);
        distance -= length;
    }
    return point;
}

void NavAgent::Sidestep(float distance, float crowdPush) {
    if (crowdPush == 0 && sidestep == Vec2(0)) return;
    // A positive push goes to the right of the heading: facing +z, the offset grows toward +x.
    Vec2 wanted = crowdPush == 0 ? Towards(sidestep, {}, kReturnRate * distance)
                                 : sidestep + Vec2(heading.y, -heading.x) * (crowdPush * kSidestepRate * distance);
    // The leeway narrows to nothing at the destination, which is what makes arrival certain.
    wanted = Towards({}, wanted, std::clamp(DistanceToGo() * kSidestepRate, 0.0f, kMaxSidestep));
    if (wanted != Vec2(0)) {
        // There must be room for it a little further on too, so that the agent is back in line before a doorway.
        const NavMesh& mesh = Navigation::Get().mesh;
        // An offset of 0.7 can be undone within 0.7 / 0.9, about 0.78, of walking, so that is how
        // far ahead it looks. The second pass starts from what the first left of `wanted`.
        for (const Vec2& point : {onPath, PointAhead(kMaxSidestep / kDodgeRate)}) {
            wanted = mesh.Slide(point, point + wanted) - point;
        }
    }
    sidestep = Towards(sidestep, wanted, kDodgeRate * distance);
}

}  // namespace engine
