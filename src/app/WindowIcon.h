#pragma once

#include <span>

namespace app {

/// The game's icon as a PNG file's bytes. The build copies it from the icons of the desktop entry, so that the window
/// needs no file to find.
std::span<const unsigned char> WindowIcon();

}  // namespace app
