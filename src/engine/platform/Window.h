#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/platform/Application.h"

struct SDL_Window;
struct _SDL_Haptic;

namespace engine {

/// The game's window with its OpenGL ES 3.0 context, and the device behind it.
class Window : public Device {
public:
    /// Asks for a context that needs no display, for screenshots and benchmarks.
    struct Offscreen {};

    /// A resizable portrait window that fits the screen. Both throw with a message for the player.
    explicit Window(const std::string& title);
    explicit Window(Offscreen);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2 PixelSize() const;
    /// The size in the units of mouse events, which is less than the pixels on a dense screen.
    Vec2 PointSize() const;
    void Present();

    void Vibrate(int milliseconds) override;
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;

private:
    void Open(const std::string& title, glm::ivec2 size, unsigned flags);
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    _SDL_Haptic* rumble = nullptr;
};

}  // namespace engine
