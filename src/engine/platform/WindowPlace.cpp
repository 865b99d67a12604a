/*
 * Stores a window's place as JSON and decides how much of it still suits the screens at hand.
 * Reading and writing turn exceptions into warnings, so callers only see a missing place. Fitting
 * is separate and touches neither files nor the display.
 */
#include "engine/platform/WindowPlace.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

// Edges may touch: a window exactly as large as the screen is held.
bool ScreenBox::Holds(const ScreenBox& inner) const {
    return glm::all(glm::greaterThanEqual(inner.position, position)) &&
           glm::all(glm::lessThanEqual(inner.position + inner.size, position + size));
}

FittedPlace FitOnScreens(const WindowPlace& place, std::span<const ScreenBox> screens, glm::ivec2 smallest) {
    FittedPlace fitted{.fullscreen = place.fullscreen};
    const ScreenBox box = place.Box();
    // Too small on either axis drops position and size alike, which also covers the zeros of a
    // default place; only the fullscreen flag survives.
    if (glm::any(glm::lessThan(box.size, smallest))) return fitted;
    if (std::ranges::any_of(screens, [&](const ScreenBox& screen) { return screen.Holds(box); })) {
        fitted.position = box.position;
        fitted.size = box.size;
        return fitted;
    }
    // A window of 500 by 900 that straddles two 1920 by 1080 screens loses its position but keeps
    // its size. With no screens it loses both.
    const auto roomFor = [&](const ScreenBox& screen) { return glm::all(glm::lessThanEqual(box.size, screen.size)); };
    if (std::ranges::any_of(screens, roomFor)) fitted.size = box.size;
    return fitted;
}

std::optional<WindowPlace> ReadWindowPlace(const std::string& path) {
    if (!files::Exists(path)) return std::nullopt;
    try {
        WindowPlace place;
        json::Read(files::Read(path), place, json::Strictness::Lenient);
        return place;
    } catch (const std::exception& error) {
        log::Warning("The window's place is forgotten: {}", error.what());
        return std::nullopt;
    }
}

void WriteWindowPlace(const std::string& path, const WindowPlace& place) {
    try {
        files::Replace(path, json::Write(place));
    } catch (const std::exception& error) {
        log::Warning("The window's place is not kept: {}", error.what());
    }
}

}  // namespace engine
