/*
 * Queues the levels that the player has reached and shows them one at a time, paying each when it
 * is claimed. `Announce` appends to `levels`, whose front is the level on screen; `Claim` removes
 * that one, pays it, closes the panel, introduces what the level opened and then shows the next.
 * On quitting, whatever is still queued is paid at the plain rate.
 */
#include "hotel/display/UILevelUp.h"

#include <fmt/core.h>

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/UIManager.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"
#include "hotel/tutorial/Introductions.h"

namespace hotel {
namespace {

/// From this level on only every fourth level shows its carpet; the even levels between leave the picture as it was.
constexpr int kFirstJadedLevel = 16;
constexpr int kJadedStride = 4;

// Hides the parent, not just the image, so that whatever surrounds the picture goes with it. An
// empty sprite means that there is nothing to show.
void ShowPicture(const Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->Self().Parent()->SetActive(static_cast<bool>(sprite));
}

}  // namespace

void UILevelUp::OnCreate() {
    buttonGet->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { Claim(true); }); });
}

// Those showing or waiting are paid once, as the plain button would. Those in the wait before the panel are shown
// again at the next start.
void UILevelUp::OnQuit() {
    // The list is emptied before paying, so no level stays behind to be claimed again.
    for (const int level : std::exchange(levels, {})) GameManager::Instance()->PayLevelRewards(level, 1);
}

void UILevelUp::Announce(int level) {
    levels.push_back(level);
    // Only a level that finds the queue empty opens the panel. If 5 is showing when 6 arrives, 6
    // waits until `Claim` reaches it.
    if (levels.size() == 1) SetImage(level);
}

void UILevelUp::SetImage(int level) {
    const ExpProfile& row = ExpSO::Load().Row(level);
    textStart->Set(level);
    textCash->Set(fmt::format("+{}", row.cashRW));
    textGem->Set(fmt::format("+{}", row.gemRW));
    textCarrot->Set(fmt::format("+{}", row.coinUpgradeAbilityRW));

    // Odd levels, and rows without a carpet, hide the picture. Of the even ones, 14 shows it, 16
    // and 20 do because they divide by 4, and 18 changes the sprite but leaves the parent shown or
    // hidden as it was.
    if (!row.carpetSprite || carpetSprites.empty() || level % 2 != 0) {
        ShowPicture(imageCarpet, engine::Sprite());
    } else if (imageCarpet) {
        // The remainder keeps the index inside the list: number 7 with five pictures takes picture
        // 2.
        imageCarpet->sprite = carpetSprites[*row.carpetSprite % carpetSprites.size()];
        if (level < kFirstJadedLevel || level % kJadedStride == 0) imageCarpet->Self().Parent()->SetActive(true);
    }
    ShowPicture(imageItem, row.itemImage ? engine::Sprite::Emoji(*row.itemImage) : engine::Sprite());
    buttonGet->Self().SetActive(foundation::IsUseAds());

    Open();
    foundation::PlaySfx(foundation::AudioTypeHash::Complete);
}

void UILevelUp::Claim(bool doubled) {
    // Both buttons end here, so a claim may come when nothing is queued any more; it then pays
    // nothing.
    if (levels.empty()) return;
    const int level = levels.front();
    levels.erase(levels.begin());

    GameManager& game = *GameManager::Instance();
    game.PayLevelRewards(level, doubled ? 2 : 1);
    game.SetCheckChangeMaterial(true);
    // First, so that the avatar isn't freed beneath what opens next.
    Close();
    Introduce(level, doubled);
    if (!levels.empty()) SetImage(levels.front());
}

void UILevelUp::Introduce(int level, bool doubled) const {
    const CanvasUiManager& display = *CanvasUiManager::Instance();
    const auto introductions = Introductions::Instance();
    if (level == GameManager::kStaffLevel) {
        display.OpenSkinIcon();
        if (introductions) introductions->TutSkin();
    } else if (level == GameManager::kCompassLevel) {
        display.OpenCompass();
        if (doubled) display.DeActiveCompassLock();
        if (introductions) introductions->TutCompass();
    } else if (!doubled && display.IsSpinReady()) {
        display.uiManager->OpenUILuckyWheel();
    }
}

void ButtonNoThankLevelUp::DoSomething() { Ref<UILevelUp>(Self().GetInParents<UILevelUp>())->Claim(false); }

}  // namespace hotel
