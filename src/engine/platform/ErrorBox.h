#pragma once

#include <string>

namespace engine {

/// Tells the player what went wrong in a box of the desktop's own, for what must be seen when the game has no window or
/// no OpenGL to say it with. It returns once the box is closed, or at once when there is no display to show it on.
///
/// Nothing can read a box's text back from the display, so when BELLHOP_SHOWN_MESSAGES names a file, each box that was
/// shown is added to it as a line "title: text" once it closes.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
