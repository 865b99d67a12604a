/*
 * Runs the skin panel's ladder from the level and coins that SetValueAbility brings. The first
 * such message also announces the bonuses already bought; UpgradeAbility then buys one step at a
 * time and sends the payment and the new level over the bus.
 */
#include "meta/abilities/AbilityPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/save/SharedSave.h"
#include "foundation/ui/PopupManager.h"
#include "foundation/ui/UICtrl.h"
#include "meta/abilities/AbilitySO.h"
#include "meta/abilities/LadderView.h"

namespace meta {
namespace {

using foundation::PopupManager;

const std::vector<AbilityProfile>& Steps() { return AbilitySO::Load().abilityProfiles; }

}  // namespace

void AbilityPage::OnEnable() { bus::ListenWhileEnabled(keys::SetValueAbility, this, &AbilityPage::SetValueAbilities); }

void AbilityPage::SetValueAbilities(int level, int coins) {
    // One past the last step is allowed and means that the ladder is finished: with ten steps the
    // level runs from 1 to 11.
    levelAbility = std::clamp(level, 1, static_cast<int>(Steps().size()) + 1);
    coinUpgrade = coins;
    // Later messages must not announce again, since income and speed bonuses add up and would be
    // counted twice. At level 3 the steps 0 and 1 are announced.
    if (!std::exchange(hasAnnounced, true)) {
        for (int i = 0; i < levelAbility - 1; ++i) Steps()[i].Bonus().Announce();
    }
    SetTextAbility();
}

void AbilityPage::SetTextAbility() {
    const bool isAtTop = levelAbility > std::ssize(Steps());
    const std::string level = isAtTop ? "Max Level" : fmt::format("Level {}", levelAbility);
    textLevel->Set(level);
    textLevel3d->Set(level);
    ladder->Show(levelAbility - 1, coinUpgrade, isAtTop ? 0 : Steps()[levelAbility - 1].amountToUpgrade);
}

void AbilityPage::UpgradeAbility() {
    if (levelAbility > std::ssize(Steps())) return;
    const AbilityProfile& step = Steps()[levelAbility - 1];
    if (coinUpgrade < step.amountToUpgrade) {
        return PopupManager::Replace([this] { Self().Require<foundation::UICtrl>().Close(); },
                                     &PopupManager::uiPackageOfferManager);
    }

    foundation::PlaySfx(foundation::AudioTypeHash::Unlock);
    const foundation::SharedSave::Batch purchase(*foundation::SharedSave::Current());
    // Fixed before the messages go out: if one is answered with SetValueAbility, levelAbility is
    // overwritten, and counting up from it afterwards could give another level. `coinUpgrade`
    // changes only through that message.
    const int reached = levelAbility + 1;
    bus::Send(keys::AddCoinAmount, -step.amountToUpgrade);
    step.Bonus().Announce();
    levelAbility = reached;
    bus::Send(keys::SaveLevelAbility, reached);
    SetTextAbility();
}

}  // namespace meta
