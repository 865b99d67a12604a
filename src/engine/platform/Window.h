#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowPlace.h"

struct SDL_Window;
struct _SDL_Haptic;

namespace engine {

class XErrorCatch;

/// The game's window with its OpenGL ES 3.0 context, and the device behind it.
class Window : public Device {
public:
    /// Asks for a context that needs no display, for screenshots and benchmarks.
    struct Offscreen {};
    /// Thrown when there is a display but no OpenGL ES 3.0 on it.
    struct NoGraphics : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// A resizable portrait window that fits the screen, or opens where `placeFile` says the last one was and keeps
    /// it up to date. Both throw with a message for the player.
    explicit Window(const std::string& title, std::string placeFile = {});
    explicit Window(Offscreen);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Shows the window in the taskbar and the window switcher with this picture, a PNG file's bytes.
    void SetIcon(std::span<const unsigned char> png);
    /// Brings the window out of the taskbar and in front of the others, as far as the desktop allows.
    void Raise();
    /// The video driver and the window's size, for the log.
    std::string Describe() const;

    Vec2 PixelSize() const;
    /// The size in the units of mouse events, which is less than the pixels on a dense screen.
    Vec2 PointSize() const;
    void Present();

    /// Between a window and the whole screen, without changing the screen's mode.
    void ToggleFullscreen();
    bool IsFullscreen() const;
    /// After the window has moved or changed its size, which is written down once it has settled.
    void NoteMoved();
    /// Writes down a place that has changed and settled; with `now`, as it is.
    void KeepPlace(bool now = false);

    void Vibrate(int milliseconds) override;
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;

private:
    void Open(const std::string& title, const FittedPlace& place, unsigned flags,
              const XErrorCatch* refusals = nullptr);
    void Close();
    void Record();
    template <class Error = std::runtime_error>
    [[noreturn]] void Fail(const std::string& what, const std::string& why);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    _SDL_Haptic* rumble = nullptr;
    std::string placeFile;
    WindowPlace place;
    /// Where the new window should stand, until it first moves.
    std::optional<glm::ivec2> placing;
    /// When the place last changed, in SDL's milliseconds; zero once it is written down.
    unsigned placeChanged = 0;
};

}  // namespace engine
