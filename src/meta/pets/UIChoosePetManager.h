#pragma once

#include <vector>

#include "foundation/ui/BasePopup.h"
#include "meta/Vocabulary.h"

namespace meta {

/// One pet's card.
struct ButtonChoosePet {
    Ref<engine::Button> button;
    Ref<Object> chooseImage;
};

/// The popup in which the player picks the pet that follows the avatar.
class UIChoosePetManager : public foundation::BasePopup {
public:
    /// By pet id.
    std::vector<ButtonChoosePet> buttons;

private:
    void OnFindReferences() override;
    void BeforeShow() override { MarkChosen(); }

    void MarkChosen();
};

}  // namespace meta
