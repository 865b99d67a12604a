#include "foundation/ui/UICtrl.h"

#include <algorithm>

#include "foundation/player/Avatar.h"
#include "foundation/services/UIInterManager.h"

namespace foundation {

void UICtrl::Open() {
    UIInterManager::SetIsActiveOtherUI(true);
    backGround->SetActive(true);
    isOpen = true;
    StopAvatar();
}

void UICtrl::Close() {
    UIInterManager::SetIsActiveOtherUI(false);
    backGround->SetActive(false);
    isOpen = false;
    const auto* registry = Self().GetInParents<PanelRegistry>();
    if (!registry || !registry->CheckHasUIOpen(this)) FreeAvatar();
}

bool PanelRegistry::CheckHasUIOpen(const UICtrl* except) const {
    return std::ranges::any_of(Self().GetAllInChildren<UICtrl>(engine::Search::IncludeInactive),
                               [&](const auto& panel) { return panel.Get() != except && panel->isOpen; });
}

}  // namespace foundation
