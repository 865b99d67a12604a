/*
 * Plays a timed animation on the bar and loads the next scene when it ends. The bar shows time
 * passing, not the progress of any loading.
 */
#include "foundation/ui/UILoadingManager.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioMainManager.h"

namespace foundation {

namespace tween = engine::tween;

void UILoadingManager::OnFirstFrame() { AudioMainManager::Instance()->ResumeMusic(); }

void UILoadingManager::BeforeShow() { loadingBar->fillAmount = 0; }

void UILoadingManager::AfterShown() {
    constexpr engine::Ease kEase = engine::Ease::InOutQuad;
    // 5 s to 0.8, a rest of 1 s and 1 s more to full. The scene is loaded on completion, so not
    // before the bar is full.
    Play(tween::FillAmount(loadingBar, 0.8f, 5)
             .WithEase(kEase)
             .Then(tween::Wait(1))
             .Then(tween::FillAmount(loadingBar, 1, 1).WithEase(kEase))
             .OnComplete([] { engine::Scenes::Load("Game"); }));
}

}  // namespace foundation
