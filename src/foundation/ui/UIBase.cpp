#include "foundation/ui/UIBase.h"

#include "engine/Log.h"
#include "foundation/player/Avatar.h"
#include "foundation/services/UIInterManager.h"

namespace foundation {

void UIBase::ActiveUI() {
    Self().SetActive(true);
    StopAvatar();
    UIInterManager::SetIsActiveOtherUI(true);
}

void UIBase::DeActiveUI() {
    Self().SetActive(false);
    FreeAvatar();
    UIInterManager::SetIsActiveOtherUI(false);
}

void UILoadingPool::OnCreate() {
    if (instance) engine::log::Warning("Only One UILoading allow to exist");
    instance = this;
}

}  // namespace foundation
