#pragma once

#include "foundation/ui/BasePopup.h"
#include "meta/Vocabulary.h"

namespace meta {

class LadderView;

/// The popup with the second ability ladder, whose position is kept in the preferences.
class UIAbilitiesManager : public foundation::BasePopup {
public:
    Ref<LadderView> ladder;

    /// Short of coins, it shows the coin offer over itself.
    void UpgradeAbility();
    void UpdateCoinText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void BeforeShow() override { UpdateCoinText(); }

    /// The steps bought.
    int currentLevel = 0;
};

}  // namespace meta
