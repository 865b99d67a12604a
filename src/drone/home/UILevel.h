#pragma once

#include "drone/Forward.h"

namespace drone {

/// One level in the list.
class UILevelButton : public Component {
public:
    /// The looks of a level that is won, of the newest one, and of one that is locked, which also swallows the click.
    Ref<Object> selectedGO;
    Ref<Object> lastGO;
    Ref<Object> lockedGO;
    Ref<Text> levelText;

    /// A negative index hides the button.
    void Setup(int lvlIndex, UILevel& uILevelCom);
    void Select();

private:
    void CheckActive();

    Ref<UILevel> uILevel;
    int levelIndex = 0;
};

/// Moves a column of pages up and down, a page at a time.
class UISwipeController : public Component {
public:
    /// Its children are the pages. It shows the first one at the anchored position (0, 0).
    Ref<engine::Rect> PagesContainerRect;
    /// From one page to the next.
    engine::Vec2 pageStep;
    float tweenTime = 0.35f;
    engine::Ease tweenType = engine::Ease::Linear;

    /// From 1.
    int CurrentPage() const { return currentPage; }
    int GetActivePagesNumber() const;
    void Next();
    void Previous();
    /// Scrolls in one second to the page that holds `button`, from which paging then goes on.
    void ResetToCurrentLevel(const Object& button);

private:
    void OnDisable() override { ResetOnDisable(); }

    void ResetOnDisable();
    void MovePage(float seconds, engine::Ease ease);

    int currentPage = 1;
};

/// The list of levels.
class UILevel : public Component {
public:
    Ref<HomeUI> homeUI;
    int levelPerPage = 10;
    /// The buttons from this index on are hidden.
    int maxLevel = 100;
    Refs<Object> pages;

    void Setup();
    void Select(int selectLevelIndex);

private:
    void OnFindReferences() override;

    Refs<UILevelButton> levelButtons;
    Ref<UISwipeController> swipeController;
};

}  // namespace drone
