#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/ui/PanelButtons.h"
#include "foundation/ui/UICtrl.h"
#include "hotel/Forward.h"

namespace hotel {

/// Announces a new level and pays its rewards, doubled for an ad. Closing it introduces what the level has opened.
/// The panel shows the ad for its own button: that is a plain one, like those of the hotel's other panels.
class UILevelUp : public foundation::UICtrl {
public:
    /// The level's number.
    Ref<engine::Text> textStart;
    Ref<engine::Text> textCash;
    Ref<engine::Text> textGem;
    Ref<engine::Text> textCarrot;
    /// The new carpet and the new item. The parent of each is hidden when the level has none.
    Ref<engine::Image> imageCarpet;
    Ref<engine::Image> imageItem;
    /// A picture of each of `HotelDecor::looks`.
    std::vector<engine::Sprite> carpetSprites;
    /// For the doubled rewards; the plain ones have a ButtonNoThankLevelUp.
    Ref<engine::Button> buttonGet;

    /// Opens it for that level, or after the level that it is showing now.
    void Announce(int level);
    /// Pays the showing level's rewards and introduces what the level has opened.
    void Claim(bool doubled);

private:
    void OnCreate() override;
    void OnQuit() override;

    void SetImage(int level);
    void Introduce(int level, bool doubled) const;

    /// The levels not yet claimed; the first is showing.
    std::vector<int> levels;
};

/// The level-up panel's plain button: it takes the rewards once.
class ButtonNoThankLevelUp : public foundation::ButtonNoThank {
    void DoSomething() override;
};

}  // namespace hotel
