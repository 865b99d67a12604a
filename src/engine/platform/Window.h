#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/Application.h"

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

    /// A resizable portrait window that fits the screen. Both throw with a message for the player.
    explicit Window(const std::string& title);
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

    void Vibrate(int milliseconds) override;
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;

private:
    void Open(const std::string& title, glm::ivec2 size, unsigned flags, const XErrorCatch* refusals = nullptr);
    void Close();
    template <class Error = std::runtime_error>
    [[noreturn]] void Fail(const std::string& what, const std::string& why);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    _SDL_Haptic* rumble = nullptr;
};

}  // namespace engine
