/*
 * Runs the popup's ladder, with the number of bought steps in the preferences and the coins in the
 * running mode. That number is also the index of the next step to buy. Bought bonuses are
 * announced in the first frame, and later ones as they are paid for.
 */
#include "meta/abilities/UIAbilitiesManager.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/core/RunningMode.h"
#include "foundation/ui/PopupManager.h"
#include "meta/abilities/AbilitySO.h"
#include "meta/abilities/LadderView.h"

namespace meta {
namespace {

using foundation::PopupManager;
using foundation::RunningMode;

constexpr char kLevelKey[] = "CurrentLevelAbilities";

const std::vector<popup::Ability>& Steps() { return AbilitySO::Load().abilities; }

}  // namespace

void UIAbilitiesManager::OnCreate() {
    // Keeps later indexing in range even if the table holds fewer steps than were saved.
    currentLevel = std::clamp(engine::Prefs::GetInt(kLevelKey), 0, static_cast<int>(Steps().size()));
}

void UIAbilitiesManager::OnEnable() {
    // The message's level belongs to the skin panel's ladder, and the coins are read from the
    // running mode, so both arguments go unused.
    bus::ListenWhileEnabled(keys::SetValueAbility, this, [this](int /*level*/, int /*coins*/) { UpdateCoinText(); });
}

void UIAbilitiesManager::OnFirstFrame() {
    for (int i = 0; i < currentLevel; ++i) Steps()[i].Bonus().Announce();
}

void UIAbilitiesManager::UpdateCoinText() {
    const int cost = currentLevel < std::ssize(Steps()) ? Steps()[currentLevel].coinCost : 0;
    ladder->Show(currentLevel, RunningMode::Current()->AbilityCoins(), cost);
}

void UIAbilitiesManager::UpgradeAbility() {
    if (currentLevel >= std::ssize(Steps())) return;
    const popup::Ability& step = Steps()[currentLevel];
    if (RunningMode::Current()->AbilityCoins() < step.coinCost) {
        PopupManager::Show(&PopupManager::uiCoinOfferManager);
        return;
    }

    foundation::PlaySfx(foundation::AudioTypeHash::Unlock);
    RunningMode::Current()->AddCoinUpgradeAbility(-step.coinCost);
    step.Bonus().Announce();
    // Saves the raised count, so buying the step at index 2 stores 3. The redraw has to follow,
    // because it looks up the next price by this count.
    engine::Prefs::SaveInt(kLevelKey, ++currentLevel);
    UpdateCoinText();
}

}  // namespace meta
