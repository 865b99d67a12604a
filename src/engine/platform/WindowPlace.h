#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/math/Math.h"
#include "engine/storage/Fields.h"

namespace engine {

/// A rectangle of the desktop in window coordinates: a screen, or the window on it.
struct ScreenBox {
    glm::ivec2 position;
    glm::ivec2 size;

    bool Holds(const ScreenBox& inner) const;
};

/// Where the window stood and how large it was when it was last in a window, and whether it filled the screen. The
/// window keeps it in the data folder, so that the next run opens where this one left off.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    ENGINE_FIELDS(x, y, width, height, fullscreen)

    ScreenBox Box() const { return {{x, y}, {width, height}}; }
    bool operator==(const WindowPlace&) const = default;
};

/// What of a remembered place can be used on today's screens: all of it while it lies wholly on one of them;
/// otherwise not its position, and not its size either once that is larger than every screen.
struct FittedPlace {
    std::optional<glm::ivec2> position;
    std::optional<glm::ivec2> size;
    bool fullscreen = false;
};
FittedPlace FitOnScreens(const WindowPlace& place, std::span<const ScreenBox> screens, glm::ivec2 smallest);

/// None when the file is missing or can't be read, which only costs the place: it says so and goes on.
std::optional<WindowPlace> ReadWindowPlace(const std::string& path);
/// A failure is only logged: a lost place is no reason to stop.
void WriteWindowPlace(const std::string& path, const WindowPlace& place);

}  // namespace engine
