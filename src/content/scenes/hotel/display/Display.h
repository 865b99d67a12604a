#pragma once

#include "engine/ui/Button.h"

namespace foundation {
class PopupManager;
}

namespace hotel {
class CanvasUiManager;
class UIManager;
}  // namespace hotel

namespace content::hotelscene {

struct HotelWorld;

/// The buttons of the features that the hotel's levels open. The display shows and hides them; their panels listen.
struct Openers {
    // From level 2.
    engine::Button& settings;
    engine::Button& skins;
    engine::Button& abilities;
    engine::Button& freeOffer;
    engine::Button& leaderboard;
    // From level 3. The compass shows a level earlier.
    engine::Button& compass;
    engine::Button& wheel;
    engine::Button& piggyBank;
    // From level 4.
    engine::Button& quests;
    // From the second zone.
    engine::Button& pool;
};

/// What a panel hangs on. Each panel has a file and a `void BuildSomething(const Display&)` of its own, which adds its
/// object to `panels`, enters it in `registry` or `popups`, and takes one of the `openers` or adds one (SideColumn.h).
struct Display {
    hotel::CanvasUiManager& hud;
    hotel::UIManager& registry;
    foundation::PopupManager& popups;
    /// For signs that lie under every panel.
    engine::Object& screen;
    /// The registry's object. Later children lie on top.
    engine::Object& panels;

    /// Things to claim go in yellow to the left, or into its drawer of gifts; things about the player go in blue to the
    /// right, or into its drawer for what involves other players.
    engine::Object& left;
    engine::Object& gifts;
    engine::Object& right;
    engine::Object& social;
    Openers openers;
};

/// The hotel's heads-up display, its panels and its tutorials.
void BuildDisplay(const HotelWorld& world);

}  // namespace content::hotelscene
