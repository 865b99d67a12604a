/*
 * Keeps the mesh in step with floors and obstacles, and walks the agents. Adding or removing an
 * area only marks a change; Mesh() looks at that mark and at the physics' obstacle revision, and
 * rebuilds if either has changed. Step() calls it now and then, lists where everyone stands, and
 * hands each agent that has a path a sideways push worked out from that list.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// Furniture that grows into place changes on every step; agents under way can do with hearing of it less often.
constexpr uint64_t kStepsBetweenBakes = 15;

constexpr float kLookAhead = 1.6f;
constexpr float kLookBehind = 0.5f;
constexpr float kPersonalSpace = 0.75f;
constexpr float kHeadOn = 0.05f;

}  // namespace

void Navigation::Add(WalkableArea& area) {
    areas.push_back(&area);
    areasChanged = true;
}

void Navigation::Remove(WalkableArea& area) {
    std::erase(areas, &area);
    areasChanged = true;
}

std::vector<FloorRect> Navigation::Floors() const {
    std::vector<FloorRect> floors;
    floors.reserve(areas.size());
    for (const WalkableArea* area : areas) floors.push_back(area->Bounds());
    return floors;
}

const NavMesh& Navigation::Mesh() {
    const Physics& physics = Physics::Get();
    const uint32_t revision = physics.ObstacleRevision(Physics::Walker::Agent);
    if (areasChanged || revision != obstacleRevision) {
        areasChanged = false;
        obstacleRevision = revision;
        if (mesh.Rebuild(Floors(), physics.Obstacles(Physics::Walker::Agent))) ++meshRevision;
    }
    return mesh;
}

// Asks through Mesh(), so a change since the last bake counts at once instead of waiting for
// Step(). The height of the point is ignored, and the answer lies at height 0.
std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const auto nearest = Get().Mesh().NearestPoint(OnFloor(point), maxDistance);
    return nearest ? std::optional(AtHeight(*nearest, 0)) : std::nullopt;
}

std::vector<Volume> Navigation::BodiesNear(Vec2 point, float reach) const {
    std::vector<Volume> bodies;
    for (const NavAgent* agent : agents) {
        Volume body;
        body.center = OnFloor(agent->Position());
        body.radius = agent->bodyRadius;
        if (body.radius > 0 && body.DistanceTo(point) <= reach) bodies.push_back(body);
    }
    return bodies;
}

void Navigation::Step() {
    if (areasChanged || Time::Frame() % kStepsBetweenBakes == 0) Mesh();
    const float seconds = Time::Delta();
    // Taken out before the early return, so that a bystander counts for one step only and must be
    // added again for the next.
    const std::vector<Vec2> standing = std::exchange(bystanders, {});
    if (seconds == 0 || std::ranges::none_of(agents, &NavAgent::HasPath)) return;

    crowd.clear();
    // Positions are noted before anyone walks, so the push doesn't hang on the order of the
    // agents. Those without a path are listed too, since others must still step round them.
    for (const NavAgent* agent : agents) crowd.push_back({agent, OnFloor(agent->Position())});
    for (const Vec2& position : standing) crowd.push_back({nullptr, position});
    std::ranges::sort(crowd, {}, [](const Neighbour& neighbour) { return neighbour.position.x; });
    for (NavAgent* agent : agents) {
        if (agent->HasPath()) agent->Walk(seconds, CrowdPush(*agent));
    }
}

float Navigation::CrowdPush(const NavAgent& agent) const {
    const Vec2 position = OnFloor(agent.Position());
    const Vec2 right(agent.heading.y, -agent.heading.x);
    float push = 0;
    auto other = std::ranges::lower_bound(crowd, position.x - kLookAhead, {},
                                          [](const Neighbour& neighbour) { return neighbour.position.x; });
    // The list is sorted by x, so the walk through it can stop at the first one out of range.
    for (; other != crowd.end() && other->position.x < position.x + kLookAhead; ++other) {
        const float ahead = glm::dot(other->position - position, agent.heading);
        const float aside = glm::dot(other->position - position, right);
        if (other->agent == &agent || ahead > kLookAhead || ahead < -kLookBehind) continue;
        if (std::abs(aside) >= kPersonalSpace) continue;
        // Head on, each keeps to its right. Of two who start from one point, the later one steps the other way.
        const bool abreast = std::abs(ahead) < kHeadOn && std::abs(aside) < kHeadOn;
        const bool goesRight = abreast ? !other->agent || agent.serial < other->agent->serial : aside < kHeadOn;
        // The push fades with the distance aside: someone 0.3 m to the right gives -(1 - 0.3 /
        // 0.75) = -0.6, a step to the left. Pushes add up, so neighbours on both sides can cancel
        // out.
        push += (goesRight ? 1.0f : -1.0f) * (1 - std::abs(aside) / kPersonalSpace);
    }
    return std::clamp(push, -1.0f, 1.0f);
}

}  // namespace engine
