/*
 * Fills the list of levels and scrolls through its pages. UILevel numbers the buttons, shows as
 * many pages as they need and then sends the swipe controller to the newest level; that order
 * matters, because the controller counts the active pages. A chosen button reports back to
 * UILevel, which stores the level and starts the game.
 */
#include "drone/home/UILevel.h"

#include <algorithm>
#include <cmath>

#include "drone/home/HomeUI.h"
#include "drone/stores/CenterGameData.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace drone {

void UILevelButton::Setup(int lvlIndex, UILevel& uILevelCom) {
    Self().SetActive(lvlIndex >= 0);
    if (lvlIndex < 0) return;
    uILevel = uILevelCom;
    levelIndex = lvlIndex;
    levelText->Set(levelIndex + 1);
    CheckActive();
}

void UILevelButton::CheckActive() {
    const int unlocked = CenterGameData::Instance()->GetUnlockedLevel();
    // Exactly one look is shown. With 3 unlocked, index 2 is won, 3 is the newest and 4 is locked.
    selectedGO->SetActive(levelIndex < unlocked);
    lastGO->SetActive(levelIndex == unlocked);
    lockedGO->SetActive(levelIndex > unlocked);
}

void UILevelButton::Select() { uILevel->Select(levelIndex); }

int UISwipeController::GetActivePagesNumber() const {
    return static_cast<int>(std::ranges::count_if(PagesContainerRect->Self().Children(), &Object::ActiveSelf));
}

void UISwipeController::Next() {
    if (currentPage >= GetActivePagesNumber()) return;
    ++currentPage;
    MovePage(tweenTime, tweenType);
}

void UISwipeController::Previous() {
    if (currentPage <= 1) return;
    --currentPage;
    MovePage(tweenTime, tweenType);
}

void UISwipeController::ResetToCurrentLevel(const Object& button) {
    for (const Object* page : PagesContainerRect->Self().Children()) {
        // Sibling indices count from 0 and pages from 1. If no page holds the button, the current
        // page stays as it was.
        if (button.IsInside(*page)) currentPage = std::min(page->SiblingIndex() + 1, GetActivePagesNumber());
    }
    MovePage(1, engine::Ease::Linear);
}

void UISwipeController::ResetOnDisable() {
    // A tween still running would drag the container away from the position set below.
    KillTweens();
    currentPage = 1;
    PagesContainerRect->SetAnchoredPosition({});
}

void UISwipeController::MovePage(float seconds, engine::Ease ease) {
    KillTweens();
    // Page 1 lies at zero, and page 3 two steps further.
    const engine::Vec2 targetPos = pageStep * static_cast<float>(currentPage - 1);
    Play(engine::tween::AnchoredMove(PagesContainerRect, targetPos, seconds).WithEase(ease));
}

void UILevel::OnFindReferences() {
    levelButtons = foundation::FindParts<UILevelButton>(*this);
    swipeController = foundation::FindPart<UISwipeController>(*this);
}

void UILevel::Setup() {
    const int count = std::min(maxLevel, static_cast<int>(levelButtons.size()));
    for (int i = 0; i < std::ssize(levelButtons); ++i) levelButtons[i]->Setup(i < count ? i : -1, *this);

    // A page that is only partly filled is shown too, or its levels could never be chosen.
    const int shown = (count + levelPerPage - 1) / levelPerPage;
    // At ten a page, 25 levels give 34 / 10 = 3 pages, and 20 give 29 / 10 = 2.
    for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page < shown);

    // When every level is won, the unlocked one can lie past the last button: 100 of 100 becomes
    // index 99.
    const int newest = std::clamp(CenterGameData::Instance()->GetUnlockedLevel(), 0, count - 1);
    swipeController->ResetToCurrentLevel(levelButtons.at(newest)->Self());
}

void UILevel::Select(int selectLevelIndex) {
    CenterGameData::Instance()->SetPlayLevel(selectLevelIndex);
    homeUI->Play();
}

}  // namespace drone
