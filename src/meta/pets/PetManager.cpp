#include "meta/pets/PetManager.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/storage/Prefs.h"

namespace meta {
namespace {

constexpr char kPetKey[] = "CurrentPetIndex";
constexpr float kWalkingSpeed = 0.1f;

}  // namespace

void PetManager::OnCreateInstance() {
    navMeshAgent = Self().Require<engine::NavAgent>();
    const int stored = engine::Prefs::GetInt(kPetKey);
    ShowPet(stored >= 0 && stored < std::ssize(pets) ? stored : 0);
}

void PetManager::OnUpdate() {
    pets[currentPetIndex]->SetBool("isWalking", glm::length(navMeshAgent->Velocity()) > kWalkingSpeed);
    const engine::Vec3 target = followTarget->Position();
    if (engine::Distance(Position(), target) > kFollowDistance) navMeshAgent->SetDestination(target);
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
