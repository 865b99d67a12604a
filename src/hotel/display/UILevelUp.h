#pragma once

#include "engine/ui/Sprite.h"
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
    /// For the doubled rewards, and for the plain ones.
    Ref<engine::Button> buttonGet;
    Ref<engine::Button> buttonNoThank;

    /// Opens it for that level, or after the level that it is showing now.
    void Announce(int level);

private:
    void OnCreate() override;
    void OnQuit() override;

    void SetImage(int level);
    void Claim(bool doubled);
    void Introduce(int level, bool doubled) const;

    /// The levels not yet claimed; the first is showing.
    std::vector<int> levels;
};

}  // namespace hotel
