#pragma once

#include <vector>

#include "meta/Vocabulary.h"

namespace engine {
class ScrollView;
}

namespace meta {

/// The cell of one step.
struct AbilityItem {
    Ref<Object> root;
    /// Shown once the step is bought, and while it is the next to buy.
    Ref<Object> objDone;
    Ref<Object> objNext;
    /// Its stretch of the rail that runs down the ladder.
    Ref<engine::Image> fillImage;
};

/// How far either ladder has been climbed, and what its next step costs. It sits on the scrolling list of cells, and
/// brings the next step into view whenever that is shown.
class LadderView : public Component {
public:
    std::vector<AbilityItem> abilityItems;
    Ref<engine::ScrollView> scrollRect;
    Ref<engine::Text> coinText;
    /// The price and the button, which are hidden at the top, and what takes their place.
    Ref<Object> resourcesAndButtonUpgrade;
    Ref<Object> objMax;
    /// Shown while the next step can be paid for.
    std::vector<Ref<Object>> dots;

    /// `cost` is that of the step after the `bought` ones, if there is any.
    void Show(int bought, int coins, int cost);

private:
    void OnEnable() override;

    float OffsetOfNext() const;
    void SnapTo();

    int shownBought = 0;
    engine::TweenHandle snap;
};

}  // namespace meta
