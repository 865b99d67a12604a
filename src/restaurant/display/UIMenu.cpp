/*
 * Fills the menu panel from one kitchen's foods and lets a rewarded ad unlock an entry. The
 * object's name links an entry to its food, both when values are read and when the unlock is
 * announced.
 */
#include "restaurant/display/UIMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/Keys.h"
#include "foundation/services/RewardedAd.h"
#include "online/Analytics.h"
#include "restaurant/kitchen/MenuCtrl.h"

namespace restaurant {

void FoodInMenu::OnFindReferences() {
    buttonUnlockLock->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { Unlock(); }); });
}

void FoodInMenu::SetValue(const Food& food) {
    SetShown({lock, buttonUnlockLock->Self()}, !food.isUnlock);
    offered->SetActive(food.isUnlock);
    textEarning->Set("<cash>" + std::to_string(food.Profile().moneyErn));
}

void FoodInMenu::Unlock() {
    // The entry does not change its own display; the next OpenFor reads the food's new state.
    bus::Send(keys::UnlockFood, Self().name);
    Self().GetInParents<UIMenu>()->Close();
    online::LogEvent("reward_restaurant");
}

void UIMenu::OpenFor(const MenuCtrl& menu) {
    for (const auto& entry : FindParts<FoodInMenu>(*this)) {
        // An entry unknown to this menu keeps what it showed before.
        if (const Food* food = menu.Find(entry->Self().name)) entry->SetValue(*food);
    }
    Open();
}

}  // namespace restaurant
