/*
 * Connects the character cards to the stored choice and marks the card that is chosen. A tap saves
 * the choice through SkinCosplayManager, and MarkChosen then reads it back, so the marks follow
 * the preferences and not the tap. List positions serve as character ids throughout.
 */
#include "meta/outfits/UIChooseCharacter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/Keys.h"
#include "meta/skins/SkinProfile.h"

namespace meta {

void UIChooseCharacter::OnFindReferences() {
    for (int id = 0; id < std::ssize(characterItems); ++id) {
        characterItems[id].thisButton->clicked.Connect(*this, [this, id] { ChooseCharacter(id); });
        characterItems[id].cosplayButton->clicked.Connect(*this, [this] {
            Hide();
            uiCosplayCharacter->Show();
        });
    }
}

void UIChooseCharacter::BeforeShow() {
    for (int id = 0; id < std::ssize(characterItems); ++id) {
        characterItems[id].characterImage->sprite = portrait(SkinCosplayManager::OutfitOf(id));
    }
    // Opening changes the image alone; SetSkin goes out when a character is picked.
    bus::Send(keys::ChangeImageSkin, SkinProfile::kOwnClothes);
    MarkChosen();
}

void UIChooseCharacter::ChooseCharacter(int id) {
    SkinCosplayManager::ChangeSkinWithID(id);
    MarkChosen();
}

void UIChooseCharacter::MarkChosen() {
    const int chosen = SkinCosplayManager::Current().character;
    for (int id = 0; id < std::ssize(characterItems); ++id) {
        characterItems[id].choosingImage->SetActive(id == chosen);
        characterItems[id].cosplayButton->Self().SetActive(id == chosen);
    }
}

}  // namespace meta
