#include "playtest/Route.h"

#include <fmt/core.h>

#include <map>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float kClearance = 0.05f;  // So that no route leads into a gap that the capsule only just misses.
constexpr float kArmsReach = 1.25f;  // How far short a route may end of a goal that is inside furniture.
constexpr float kReached = 0.1f;     // A corner this near is behind the walker, whatever lies beyond it.

/// Kept from walk to walk and from scene to scene: a survey bakes only the tiles that have changed.
engine::NavMesh& FloorPlan(const engine::CharacterController& capsule) {
    static std::map<int, engine::NavMesh> byCentimetres;
    const int centimetres = static_cast<int>(std::lround((capsule.WorldVolume().radius + kClearance) * 100));
    return byCentimetres.try_emplace(centimetres, static_cast<float>(centimetres) / 100).first->second;
}

}  // namespace

void Route::Survey(const engine::CharacterController& capsule) {
    FloorPlan(capsule).Rebuild(engine::Navigation::Get().Floors(),
                               engine::Physics::Get().Obstacles(engine::Physics::Walker::Player));
}

Route::Route(const engine::CharacterController& capsule, const Goal& goal) {
    plan = &FloorPlan(capsule);
    engine::NavPath path = plan->FindPath(engine::OnFloor(capsule.Position()), goal.point);
    corners = std::move(path.corners);
    if (corners.empty()) {
        problem = "there is no walkable area near the avatar or near the goal";
        return;
    }
    const Vec2 end = corners.back();
    const float shortBy = glm::distance(end, goal.point);
    const bool touches = goal.trigger && goal.trigger->DistanceTo(end) < capsule.WorldVolume().radius / 2;
    const bool beside = !goal.trigger && path.complete && shortBy <= kArmsReach;
    if (shortBy > goal.within && !touches && !beside) {
        problem =
            fmt::format("no route leads there: the nearest it can get is {}, {:.1f} m short", Describe(end), shortBy);
    }
}

std::optional<Vec2> Route::Next(Vec2 position, float stride) {
    // A corner is let go of early only while the one after it is in plain sight, as a person cuts a corner only where
    // the way on is open: cut short beside a doorway, the walker would push into the wall beside it.
    const auto passed = [&](std::size_t corner) {
        const float away = glm::distance(position, corners[corner]);
        if (away <= kReached) return true;
        if (away > stride) return false;
        if (corner + 1 == corners.size()) return true;
        const Vec2 beyond = corners[corner + 1];
        return glm::distance(plan->Slide(position, beyond), beyond) <= kReached;
    };
    while (next < corners.size() && passed(next)) ++next;
    return next < corners.size() ? std::optional(corners[next]) : std::nullopt;
}

std::string Describe(Vec2 point) { return fmt::format("(x {:.1f}, z {:.1f})", point.x, point.y); }

}  // namespace playtest
