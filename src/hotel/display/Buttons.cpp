/*
 * Carries out the clicks of small buttons: opening a panel, granting cash, gems or experience over
 * the bus, or switching scenes after noting the choice in the preferences.
 */
#include "hotel/display/Buttons.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "foundation/core/Keys.h"
#include "hotel/display/OnlyOne.h"
#include "hotel/display/UIManager.h"

namespace hotel {

void ButtonShowPanel::OnClick() { ((*UIManager::Current()).*open)(); }

void ButtonCheat::OnClick() {
    switch (grant) {
        case Grant::Cash: return bus::Send(keys::SaveCash, 1000);
        case Grant::Gem: return bus::Send(keys::SaveGem, 100);
        case Grant::LevelExp: return bus::Send(keys::SaveLevelExp);
    }
}

void ButtonLoadSceneGame::OnClick() {
    // Both flags are set before the load, so the hotel scene starts with them in place.
    engine::Prefs::SetInt("IsDoneTutorial", 1);
    engine::Prefs::SaveInt("IsReplayedTut", 0);
    engine::Scenes::Load("Game");
}

void ButtonLoadSceneTutorial::OnClick() {
    engine::Prefs::SaveInt("IsReplayedTut", 1);
    engine::Scenes::Load("Tutorial1");
}

void UICompleteTut::OnCreate() { WarnUnlessFirst(*this, "Only One UICompleteTut allow to exist"); }

}  // namespace hotel
