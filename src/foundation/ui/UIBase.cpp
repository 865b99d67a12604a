/*
 * Shows or hides a whole panel, and with it holds or frees the avatar and sets the flag for
 * interstitials. The hold is renewed in each late update until the panel closes.
 */
#include "foundation/ui/UIBase.h"

#include "engine/Log.h"
#include "foundation/player/Avatar.h"
#include "foundation/services/UIInterManager.h"

namespace foundation {

void UIBase::ActiveUI() {
    Self().SetActive(true);
    holds = true;
    StopAvatar();
    UIInterManager::SetIsActiveOtherUI(true);
}

void UIBase::DeActiveUI() {
    Self().SetActive(false);
    holds = false;
    FreeAvatar();
    UIInterManager::SetIsActiveOtherUI(false);
}

void UIBase::OnLateUpdate() {
    if (holds) StopAvatar();
}

void UILoadingPool::OnCreate() {
    // A second panel only brings a warning and takes the first one's place.
    if (instance) engine::log::Warning("Only One UILoading allow to exist");
    instance = this;
}

}  // namespace foundation
