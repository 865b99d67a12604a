/*
 * Slides a row of cards and loads the scene of the selected one. One index, idSelect, serves for
 * the card's position, its scene name and the scene's own index, so these lists must keep the same
 * order. Opening starts again from the running scene.
 */
#include "restaurant/display/UIMap.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace restaurant {

using engine::Scenes;

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr std::string_view kHotelScene = "Game";
constexpr std::string_view kRestaurantScene = "Restaurant";

}  // namespace

void UIMap::OnFindReferences() {
    btnLeft->clicked.Connect(*this, [this] { Go(-1); });
    btnRight->clicked.Connect(*this, [this] { Go(1); });
    buttonContinue->clicked.Connect(this, &UIMap::ChangeMap);
}

void UIMap::Open() {
    // A slide still under way would pull the row off the position set below.
    move.Kill();
    SetMapControlInPanel(Scenes::ActiveIndex());
    overlay->SetLocalPosition(posMap.at(idSelect));
    UICtrl::Open();
}

void UIMap::ChangeMap() {
    const std::string& scene = scenes.at(idSelect);
    if (scene == kHotelScene) return GoToHotel();
    if (scene == kRestaurantScene) return GoToRestaurant();
    // Other cards load by index, not by name.
    Scenes::Load(idSelect);
}

void UIMap::GoToHotel() {
    if (Scenes::ActiveName() != kHotelScene) Scenes::Load(kHotelScene);
}

void UIMap::GoToRestaurant() {
    if (Scenes::ActiveName() != kRestaurantScene) Scenes::Load(kRestaurantScene);
}

void UIMap::Go(int step) {
    // Clicks during a slide are dropped, so each slide starts from a card at rest.
    if (move.IsPlaying()) return;
    const int cards = static_cast<int>(posMap.size());
    // Adding the count keeps the sum from going negative: with 4 cards, left from 0 gives 3 % 4 =
    // 3, and right from 3 gives 8 % 4 = 0.
    SetMapControlInPanel((idSelect + step + cards) % cards);
    move = Play(engine::tween::LocalMove(overlay, posMap[idSelect], kMoveSeconds));
}

void UIMap::SetMapControlInPanel(int index) {
    idSelect = index;
    buttonContinue->Self().SetActive(index != Scenes::ActiveIndex() && index != std::ssize(posMap) - 1);
}

}  // namespace restaurant
