/*
 * Builds the travel map: a row of destination cards behind a clipping window, with arrows to
 * either side and a button to travel. The row itself is handed to UIMap as its overlay, along with
 * one row position and one scene for each card. Those two lists run parallel to kDestinations, so
 * one index picks the card, its position and its scene.
 */
#include <array>

#include "content/scenes/restaurant/display/Parts.h"
#include "content/scenes/shared/Destinations.h"
#include "engine/scene/Scenes.h"
#include "restaurant/display/UIMap.h"

namespace content::restaurantscene {

using namespace destinations;
using namespace metascene;

namespace {

/// In the order of the scenes' indexes, and then the card that closes the row.
constexpr std::array kDestinations{kHotel, kIsland, kRestaurant, kPool, kOpenSea};

// Cards are 600 wide, which leaves 40 between them. With one in the middle, the next begins 340
// from the centre, so its edge peeks into the 900 wide well.
constexpr float kCardPitch = 640;

void AddDestination(Object& row, int index) {
    const Destination& place = kDestinations.at(index);
    Object& card = AddCard(row, place.title, At(kCardPitch * static_cast<float>(index), 0, 600, 760), place.tone, true);
    // Larger than its sunbeams allow for, which must stay on the card.
    AddPrize(card, Top(0, -270, 290, 290), place.Picture(), Color::White()).Self().SetLocalScale(1.4f);
    AddLabel(card, Bottom(0, 235, 540, 90), place.title, 72);
    AddLabel(card, Bottom(0, 120, 500, 120), place.words, 38).Wrapped();
    // Compares a place in the array with a scene index, so reordering kDestinations would tag the
    // wrong card.
    if (index == engine::Scenes::ActiveIndex()) AddTag(card, Top(0, -4, 320, 68), "YOU ARE HERE");
}

}  // namespace

void BuildMapPanel(Object& panels, Button& opener) {
    const auto [panel, body, popup] = AddFramed<restaurant::UIMap>(panels, "MapPopup", "Map", {980, 1220}, Tone::Blue);
    Opens(opener, panel);

    Object& well = AddWell(body, Top(0, -435, 900, 860));
    Object& window = AddGroup(well, "Window", Stretch(8));
    // Without clipping, the cards further along would show outside the panel.
    window.Require<Rect>().clips = true;
    Object& row = AddGroup(window, "Cards", At(0, -8));
    panel.overlay = row;
    for (int index = 0; index < std::ssize(kDestinations); ++index) {
        AddDestination(row, index);
        // The row moves left by as much as the card stands to the right: card 2 is at 1280, so its
        // position is 1280 left of the row's start.
        panel.posMap.push_back(row.LocalPosition() - engine::kRight * (kCardPitch * static_cast<float>(index)));
        panel.scenes.emplace_back(kDestinations.at(index).scene);
    }
    panel.btnLeft = AddIconButton(body, "Left", Bottom(-350, 85), icons::Chevron(180));
    panel.btnRight = AddIconButton(body, "Right", Bottom(350, 85), icons::Chevron());
    panel.buttonContinue = AddButton(body, "Continue", Bottom(0, 85, 440, 136), "🧳 Travel");
}

}  // namespace content::restaurantscene
