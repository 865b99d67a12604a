/*
 * Passes a tapped card's position to PetManager as the pet id, and marks the current pet's card.
 */
#include "meta/pets/UIChoosePetManager.h"

#include "engine/ui/Button.h"
#include "meta/pets/PetManager.h"

namespace meta {

void UIChoosePetManager::OnFindReferences() {
    for (int idPet = 0; idPet < std::ssize(buttons); ++idPet) {
        buttons[idPet].button->clicked.Connect(*this, [this, idPet] {
            PetManager::Instance()->ChangePet(idPet);
            MarkChosen();
        });
    }
}

void UIChoosePetManager::MarkChosen() {
    // Read back from the manager, because ChangePet ignores an index that has no pet.
    const int chosen = PetManager::Instance()->CurrentPetIndex();
    for (int idPet = 0; idPet < std::ssize(buttons); ++idPet) buttons[idPet].chooseImage->SetActive(idPet == chosen);
}

}  // namespace meta
