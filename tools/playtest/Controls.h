#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "playtest/Bot.h"

/// Using the interface as a player does. A `path` is an object's name, after as many of its ancestors' names as it
/// takes to tell it from others: "Buy", or "Shop/Row3/Buy". Only what is showing is found, topmost first.
namespace playtest {

/// Null when nothing of that name is showing.
engine::Object* FindShown(std::string_view path);
inline bool IsShown(std::string_view path) { return FindShown(path) != nullptr; }
engine::Object& WaitUntilShown(Bot& bot, std::string_view path, float timeout = 10);
void WaitUntilHidden(Bot& bot, std::string_view path, float timeout = 10);

/// Whether a tap would click it now: showing, on the screen, uncovered and interactable.
bool CanTap(const engine::Button& button);
bool CanTap(std::string_view path);
std::vector<engine::Ref<engine::Button>> TappableButtons();
/// The pixel in the middle of a screen element.
engine::Vec2 PixelOf(const engine::Object& element);

/// Taps a button, after dragging it into view if it lies in a scroll view. It waits a moment for panels to open or
/// clear away, then fails if the button is still hidden, covered, off the screen or not interactable.
void TapButton(Bot& bot, std::string_view path);
void TapButton(Bot& bot, engine::Ref<engine::Button> button);
void ScrollTo(Bot& bot, engine::Ref<engine::Object> element);

/// The first text that is showing at or inside that object, on the screen or in the world.
std::string ReadText(Bot& bot, std::string_view path);

/// Taps a text field, deletes what it holds and types `text`.
void TypeInto(Bot& bot, std::string_view path, std::string_view text);
void PressEnter(Bot& bot);

}  // namespace playtest
