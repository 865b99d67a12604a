#pragma once

#include <exception>

namespace app {

/// Shows what stopped the game in a message box to a player who started it from a menu and so has no terminal to read
/// it on, and to everyone when there is no OpenGL, which a terminal's user may not connect with the window that never
/// came. A second start that reached the copy already running shows nothing: that copy's window comes forward.
void ShowFailure(const std::exception& error, bool hadStarted);

}  // namespace app
