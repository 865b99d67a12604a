#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "foundation/ui/BasePopup.h"
#include "meta/Vocabulary.h"
#include "meta/outfits/SkinCosplayManager.h"

namespace meta {

/// One character's card.
struct CharacterItem {
    Ref<engine::Button> thisButton;
    Ref<engine::Image> characterImage;
    /// These two show on the chosen character only.
    Ref<Object> choosingImage;
    Ref<engine::Button> cosplayButton;
};

/// The popup in which the player picks a character, and goes on to dress it.
class UIChooseCharacter : public foundation::BasePopup {
public:
    /// By character id.
    std::vector<CharacterItem> characterItems;
    std::function<engine::Sprite(const Outfit&)> portrait;
    Ref<foundation::BasePopup> uiCosplayCharacter;

    void ChooseCharacter(int id);

private:
    void OnFindReferences() override;
    void BeforeShow() override;

    void MarkChosen();
};

}  // namespace meta
