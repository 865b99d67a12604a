#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/ui/BasePopup.h"

namespace foundation {

/// Where buttons and panels find the scene's popups. One that the scene doesn't have is empty.
class PopupManager : public QuietSingleton<PopupManager> {
public:
    engine::Ref<BasePopup> uiSettingManager;
    engine::Ref<BasePopup> uiPackageOfferManager;
    engine::Ref<BasePopup> uiBonusCashManager;
    engine::Ref<BasePopup> uiShopManager;
    engine::Ref<BasePopup> uiGemOfferManager;
    engine::Ref<BasePopup> uiCoinOfferManager;

    /// Shows that popup if the scene has it, and says so: `PopupManager::Show(&PopupManager::uiGemOfferManager)`.
    static bool Show(engine::Ref<BasePopup> PopupManager::*popup) {
        const auto manager = Instance();
        if (!manager || !((*manager).*popup)) return false;
        ((*manager).*popup)->Show();
        return true;
    }

    /// The same in the place of an open panel. `close` runs first, so that the avatar isn't freed beneath the popup,
    /// and not at all in a scene without that popup.
    static void Replace(const std::function<void()>& close, engine::Ref<BasePopup> PopupManager::*popup) {
        const auto manager = Instance();
        if (!manager || !((*manager).*popup)) return;
        close();
        Show(popup);
    }
};

}  // namespace foundation
