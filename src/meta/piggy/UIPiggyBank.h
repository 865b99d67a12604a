#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"
#include "meta/piggy/PiggyBank.h"

namespace meta {

/// Greets a returning player with what the piggy bank has saved, and leads to it.
class UIWelcomeBack : public foundation::BasePopup {
public:
    Ref<engine::Text> amountText;

    /// Only once the hotel has been given its piggy bank.
    void Show() override;
    void GoToPiggyBank();
};

/// The piggy bank's panel: takes the cash, doubled for an ad, and raises the capacity for another.
class UIPiggyBank : public foundation::UICtrl {
public:
    Ref<engine::Image> imageFill;
    Ref<engine::Text> textAmount;
    Ref<Object> imagePiggy;
    /// Shows `upgradeFrame`, which names the next capacity. It goes at the last level.
    Ref<engine::Button> upgradeButton;
    Ref<Object> upgradeFrame;
    Ref<engine::Text> textUpgrade;
    /// The mark on the opener, for when the bank is full.
    Ref<Object> badge;
    Ref<UIWelcomeBack> uiWelcomeBack;

    void Claim();
    void ClickedX2();
    void ClickUpgradePiggyBank();
    void Close() override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void CheckLevel() const;

    PiggyBank bank;
};

}  // namespace meta
