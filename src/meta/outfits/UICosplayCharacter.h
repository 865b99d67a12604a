#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "foundation/ui/BasePopup.h"
#include "meta/Vocabulary.h"
#include "meta/outfits/SkinCosplayManager.h"

namespace meta {

/// The page of one kind of item.
struct PanelType {
    struct ButtonChange {
        Ref<engine::Button> button;
        Ref<engine::Image> itemImage;
        Ref<Object> chooseImage;
    };

    CosplayType cosplayType = CosplayType::Hair;
    Ref<Object> page;
    /// By item id.
    std::vector<ButtonChange> buttonChange;
};

/// The popup in which the chosen character is dressed. A tap on an item puts it on for good.
class UICosplayCharacter : public foundation::BasePopup {
public:
    /// All characters share the pages, which take the chosen one's pictures.
    std::vector<PanelType> panelTypes;
    std::function<engine::Sprite(int character, CosplayType kind, int id)> picture;

private:
    void OnFindReferences() override;
    void BeforeShow() override;

    void MarkChosen();
};

}  // namespace meta
