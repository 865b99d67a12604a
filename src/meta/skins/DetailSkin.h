#pragma once

#include <vector>

#include "meta/Vocabulary.h"

namespace meta {

class ButtonLockSkin;
struct SkinProfile;

/// The shop's account of the skin on show, with the buttons that fit its state.
class DetailSkin : public Component {
public:
    Ref<engine::Text> textName;
    /// How much faster its wearer runs.
    Ref<engine::Text> textSpeed;

    /// Shown for a locked skin.
    Ref<Object> imageBox;
    Ref<engine::Button> buttonSelectLock;
    /// One for each condition.
    std::vector<Ref<ButtonLockSkin>> buttonLockSkins;

    /// Shown for an unlocked skin; it holds `textLevel`.
    Ref<Object> imageChoose;
    Ref<engine::Text> textLevel;
    /// The mark of the skin in use.
    Ref<Object> isSelect;
    Ref<engine::Button> btnSelect;
    Ref<engine::Button> btnUpgrade;

    /// Shown while there are duplicates enough to fuse.
    Ref<Object> dotFusion;

    void ChooseDetail(const SkinProfile& profile, bool isSelected);
};

}  // namespace meta
