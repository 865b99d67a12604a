/*
 * Dresses the chosen character: a tap stores the item through SkinCosplayManager, and the marks
 * are then redrawn from the stored outfit. The handlers are connected once for all characters,
 * while pictures and marks are refreshed for the current one at each showing.
 */
#include "meta/outfits/UICosplayCharacter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/Keys.h"
#include "meta/skins/SkinProfile.h"

namespace meta {

void UICosplayCharacter::OnFindReferences() {
    for (const PanelType& panel : panelTypes) {
        for (int id = 0; id < std::ssize(panel.buttonChange); ++id) {
            // Kind and id are copied, so the handler doesn't depend on the loop or on the list.
            panel.buttonChange[id].button->clicked.Connect(*this, [this, kind = panel.cosplayType, id] {
                SkinCosplayManager::SetItem(kind, id);
                MarkChosen();
            });
        }
    }
}

void UICosplayCharacter::BeforeShow() {
    // Repeated at each showing, since another character may have been chosen meanwhile; granting
    // again just writes the same 1.
    SkinCosplayManager::GrantStarterItems();
    const int character = SkinCosplayManager::Current().character;
    for (const PanelType& panel : panelTypes) {
        panel.page->SetActive(panel.cosplayType == CosplayType::Hair);
        for (int id = 0; id < std::ssize(panel.buttonChange); ++id) {
            panel.buttonChange[id].itemImage->sprite = picture(character, panel.cosplayType, id);
        }
    }
    bus::Send(keys::ChangeImageSkin, SkinProfile::kOwnClothes);
    MarkChosen();
}

void UICosplayCharacter::MarkChosen() {
    const Outfit outfit = SkinCosplayManager::Current();
    for (const PanelType& panel : panelTypes) {
        for (int id = 0; id < std::ssize(panel.buttonChange); ++id) {
            panel.buttonChange[id].chooseImage->SetActive(id == outfit[panel.cosplayType]);
        }
    }
}

}  // namespace meta
