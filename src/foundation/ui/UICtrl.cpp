/*
 * Opens and closes a panel by its backdrop, holding the avatar in between. A closing panel asks
 * the registry above it whether something else is open before it frees the avatar.
 */
#include "foundation/ui/UICtrl.h"

#include <algorithm>

#include "foundation/player/Avatar.h"
#include "foundation/services/UIInterManager.h"
#include "foundation/ui/BasePopup.h"

namespace foundation {

void UICtrl::Open() {
    UIInterManager::SetIsActiveOtherUI(true);
    backGround->SetActive(true);
    isOpen = true;
    StopAvatar();
}

void UICtrl::Close() {
    backGround->SetActive(false);
    isOpen = false;
    UIInterManager::SetIsActiveOtherUI(false);
    const auto* registry = Self().GetInParents<PanelRegistry>();
    // Without a registry above, nothing else can be asked and the avatar is freed at once.
    if (!registry || !registry->CheckHasUIOpen(this)) FreeAvatar();
}

void UICtrl::OnLateUpdate() {
    // A panel can be open while a parent object is hidden; it then doesn't hold the avatar.
    if (isOpen && backGround->ActiveInHierarchy()) StopAvatar();
}

bool PanelRegistry::CheckHasUIOpen(const UICtrl* except) const {
    // Inactive objects are searched too, so a popup that waits while hidden is still found.
    constexpr auto kEverywhere = engine::Search::IncludeInactive;
    return std::ranges::any_of(Self().GetAllInChildren<UICtrl>(kEverywhere),
                               [&](const auto& panel) { return panel.Get() != except && panel->isOpen; }) ||
           std::ranges::any_of(Self().GetAllInChildren<BasePopup>(kEverywhere),
                               [](const auto& popup) { return popup->IsShown() || popup->IsWaiting(); });
}

}  // namespace foundation
