/*
 * Drives the puzzle's home screen and the changes between scenes. LoadingUI loads the home scene
 * in the background and lets it activate once the bar has finished. HomeUI shows either its
 * buttons or the list of levels, which it sets up at each opening.
 */
#include "drone/home/HomeUI.h"

#include "drone/display/UISettings.h"
#include "drone/home/UILevel.h"
#include "drone/stores/CenterGameData.h"
#include "drone/stores/CenterPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace drone {

using engine::Scenes;

Routine LoadingUI::Load() {
    Scenes::LoadInBackground(kHomeScene);
    // One step a frame, 101 in all: the bar counts frames and doesn't measure how far the loading
    // has come.
    for (int percent = 0; percent <= 100; ++percent) {
        loadingBar->SetSize(loadingBar->Size() + engine::Vec2(0.01f * background->Size().x, 0));
        co_await engine::NextFrame();
    }
    Scenes::AllowActivation();
}

void HomeUI::OnFirstFrame() {
    ActiveUISettings(false);
    ActiveUILevel(false);
    // Levels count from 0, so 10 is the first value that passes: levels 0 to 9 are then behind the
    // player.
    ActiveLockButton(CenterGameData::Instance()->GetUnlockedLevel() > 9);
    homeBtn->clicked.Connect(this, &HomeUI::BackHome);
    CenterPlayerData::Instance()->LoadDataAbilities();
}

void HomeUI::ActiveUISettings(bool isActive) { uISettings->Self().SetActive(isActive); }

void HomeUI::ActiveUILevel(bool isActive) {
    uILevel->Self().SetActive(isActive);
    buttons->SetActive(!isActive);
    if (isActive) uILevel->Setup();
}

void HomeUI::ActiveLockButton(bool isActive) {
    if (!lockButton) return;
    for (int child = 0; child < 3; ++child) lockButton->Self().Child(child).SetActive((child == 1) == isActive);
}

void HomeUI::Play() { Scenes::Load(kGameplayScene); }

void HomeUI::BackHome() { Scenes::Load(kHotelScene); }

void ButtonChangeSceneByName::OnClick() { Scenes::Load(sceneName); }

void CharacterAnim::Fire(std::string_view trigger) {
    const auto anim = foundation::FindPart<engine::Animator>(*this);
    // Both are cleared first, so that a trigger still pending from an earlier press can't fire
    // after the new one.
    anim->ResetTrigger("Pressed");
    anim->ResetTrigger("Normal");
    anim->SetTrigger(trigger);
}

}  // namespace drone
