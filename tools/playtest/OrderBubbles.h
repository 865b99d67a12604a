#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"

/// Where the restaurant's order bubbles and the display's side buttons lie on the screen, as a player sees them.
namespace playtest {

/// A rectangle of the screen, in pixels.
struct ScreenBox {
    engine::Vec2 low{1e9f};
    engine::Vec2 high{-1e9f};

    float Area() const;
    /// The part that it shares with the other, which has no area when they are apart.
    ScreenBox Within(const ScreenBox& other) const;
};

/// Where an order's bubble lies, if any of it shows.
std::optional<ScreenBox> BubbleOnScreen(const restaurant::MenuOrderCtrl& order);
/// What the side buttons cover, badges and captions and all.
std::vector<ScreenBox> SideButtons();
/// Whether a box lies clear of every side button.
bool IsClearOfSideButtons(const ScreenBox& box);

}  // namespace playtest
