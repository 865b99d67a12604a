#include "meta/pets/PetManager.h"

#include <algorithm>
#include "engine/animation/Animator.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/storage/Prefs.h"
#include "foundation/guidance/MarkOutline.h"

namespace meta {
namespace {

constexpr char kPetKey[] = "CurrentPetIndex";
constexpr float kWalkingSpeed = 0.1f;
// Where the pet stands by the avatar: to one side and a little nearer the camera, which looks toward -z. Behind the
// avatar, it would seem to sit on its head.
constexpr float kHeelAside = 0.9f;
constexpr float kHeelNearer = 0.45f;
/// A heel place this far from the floor that the pet can walk on lies inside furniture or a wall.
constexpr float kOnTheFloor = 0.1f;
/// The pet keeps this far from the avatar's middle, so that the two bodies never meet, and this far off the marks on
/// the floor, which belong to the player.
constexpr float kApart = 0.75f;
constexpr float kOffMarks = 0.35f;

/// Whether the pet can get there from the avatar straight on, and not round a wall.
bool IsInReach(engine::Vec3 owner, engine::Vec3 point) {
    const engine::NavPath path =
        engine::Navigation::Get().Mesh().FindPath(engine::OnFloor(owner), engine::OnFloor(point));
    return path.complete && path.corners.size() <= 2;
}

bool IsOnAMark(engine::Vec3 point) {
    return std::ranges::any_of(foundation::MarkOutline::Running(),
                               [&](const foundation::MarkOutline* mark) { return mark->Covers(point, kOffMarks); });
}

}  // namespace

void PetManager::OnCreateInstance() {
    navMeshAgent = Self().Require<engine::NavAgent>();
    const int stored = engine::Prefs::GetInt(kPetKey);
    ShowPet(stored >= 0 && stored < std::ssize(pets) ? stored : 0);
}

void PetManager::OnUpdate() {
    pets[currentPetIndex]->SetBool("isWalking", glm::length(navMeshAgent->Velocity()) > kWalkingSpeed);
    const engine::Vec3 owner = followTarget->Position();
    const bool isClose = engine::FlatDistance(Position(), owner) < kApart;
    if (const auto heel = Heel(owner); heel && (isClose || engine::FlatDistance(Position(), *heel) > kFollowDistance))
        navMeshAgent->SetDestination(*heel);
}

std::optional<engine::Vec3> PetManager::Heel(engine::Vec3 owner) const {
    // The side that it stands on first, so that it doesn't cross over at every step; then the other side, then
    // behind the avatar's shoulders, where it may seem to sit on its head but stands clear.
    const float side = Position().x < owner.x ? -1.0f : 1.0f;
    const engine::Vec3 places[] = {{side * kHeelAside, 0, kHeelNearer},
                                   {-side * kHeelAside, 0, kHeelNearer},
                                   {side * kHeelAside, 0, -kHeelNearer},
                                   {-side * kHeelAside, 0, -kHeelNearer},
                                   {0, 0, kHeelAside}};
    for (const engine::Vec3& place : places) {
        const auto floor = engine::Navigation::NearestPoint(owner + place, kOnTheFloor);
        if (floor && engine::FlatDistance(*floor, owner) >= kApart && !IsOnAMark(*floor) && IsInReach(owner, *floor))
            return floor;
    }
    return std::nullopt;
}

void PetManager::ChangePet(int index) {
    if (index < 0 || index >= std::ssize(pets)) return;
    ShowPet(index);
    engine::Prefs::SaveInt(kPetKey, index);
}

void PetManager::ShowPet(int index) {
    currentPetIndex = index;
    for (int id = 0; id < std::ssize(pets); ++id) pets[id]->Self().SetActive(id == index);
}

}  // namespace meta
