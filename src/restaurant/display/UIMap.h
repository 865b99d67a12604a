#pragma once

#include <string>
#include <vector>

#include "restaurant/display/Panels.h"

namespace restaurant {

/// The carousel of places to travel to. A card's place in the row is the index of its scene; the last card only closes
/// the row.
class UIMap : public UICtrl {
public:
    /// The row of cards, which slides.
    Ref<Object> overlay;
    /// For each card, the overlay's local position that centres it.
    std::vector<Vec3> posMap;
    /// For each card, the scene that it leads to; empty for the last.
    std::vector<std::string> scenes;
    Ref<engine::Button> btnLeft;
    Ref<engine::Button> btnRight;
    Ref<engine::Button> buttonContinue;

    /// Always on the running scene's card.
    void Open() override;

    /// Travels to the selected card's scene.
    void ChangeMap();
    // Each unless the player is there already.
    void GoToHotel();
    void GoToRestaurant();

private:
    void OnFindReferences() override;
    /// Wraps round at both ends.
    void Go(int step);
    void SetMapControlInPanel(int index);

    int idSelect = 0;
    engine::TweenHandle move;
};

}  // namespace restaurant
