#pragma once

#include <vector>

#include "foundation/core/Singleton.h"
#include "meta/Vocabulary.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace meta {

/// Shows the chosen pet, and trots after the avatar with the navigation agent on its object.
class PetManager : public foundation::QuietSingleton<PetManager> {
public:
    /// Nearer than this to its place by the avatar, the pet only finishes the way that it is on.
    static constexpr float kFollowDistance = 1.2f;

    Ref<Object> followTarget;
    /// By pet id, each with the bool "isWalking".
    std::vector<Ref<engine::Animator>> pets;

    int CurrentPetIndex() const { return currentPetIndex; }
    void ChangePet(int index);

private:
    void OnCreateInstance() override;
    void OnUpdate() override;

    void ShowPet(int index);

    Ref<engine::NavAgent> navMeshAgent;
    int currentPetIndex = 0;
};

}  // namespace meta
