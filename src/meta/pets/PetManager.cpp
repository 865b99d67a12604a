#include "meta/pets/PetManager.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/storage/Prefs.h"

namespace meta {
namespace {

constexpr char kPetKey[] = "CurrentPetIndex";
constexpr float kWalkingSpeed = 0.1f;
// Where the pet stands by the avatar: to one side and a little nearer the camera, which looks toward -z. Behind the
// avatar, it would seem to sit on its head.
constexpr float kHeelAside = 0.9f;
constexpr float kHeelNearer = 0.45f;

}  // namespace

void PetManager::OnCreateInstance() {
    navMeshAgent = Self().Require<engine::NavAgent>();
    const int stored = engine::Prefs::GetInt(kPetKey);
    ShowPet(stored >= 0 && stored < std::ssize(pets) ? stored : 0);
}

void PetManager::OnUpdate() {
    pets[currentPetIndex]->SetBool("isWalking", glm::length(navMeshAgent->Velocity()) > kWalkingSpeed);
    const engine::Vec3 owner = followTarget->Position();
    const float side = Position().x < owner.x ? -1.0f : 1.0f;
    const engine::Vec3 heel = owner + engine::Vec3(side * kHeelAside, 0, kHeelNearer);
    if (engine::FlatDistance(Position(), heel) > kFollowDistance) navMeshAgent->SetDestination(heel);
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
