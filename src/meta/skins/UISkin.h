#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

namespace meta {

class DetailSkin;
class UIFusionSkin;

/// One tile of the skin shop.
struct ButtonSkinCtrl {
    Ref<engine::Button> button;
    /// On the skin on show.
    Ref<Object> imageSelect;
    Ref<Object> lock;
    /// On the skin being worn.
    Ref<Object> tick;
    Ref<engine::Text> textDuplicates;
};

/// The skin shop: browse, unlock, wear and upgrade skins. Its second page is the ability ladder (AbilityPage).
class UISkin : public foundation::UICtrl {
public:
    /// By skin id.
    std::vector<ButtonSkinCtrl> buttonSkinCtrls;
    Ref<DetailSkin> detailSkin;
    Ref<UIFusionSkin> uiFusionSkin;
    Ref<Object> bgSkin;
    Ref<Object> bgAbility;
    Ref<foundation::UICtrl> uiGachaSkin;

    /// The skin on show was unlocked or upgraded.
    engine::Signal<> improved;

    /// On the skin page, with the worn skin on show.
    void Open() override;
    void Close() override;

    int IdSkin() const { return idSkin; }
    /// Puts a skin on show.
    void ChangeSkin(int id);

    // These act on the skin on show.
    void SaveSelectSkin();
    /// The avatar tries it on at its new level; the saved choice stays as it is.
    void UpgradeSkin();
    void OpenUIFusionSkin();

    void LeaveForGacha();

private:
    void OnFindReferences() override;
    void OnEnable() override;

    void Refresh();

    int idSkin = 0;
};

}  // namespace meta
