#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Log.h"
#include "engine/platform/XErrors.h"

namespace engine {
namespace {

constexpr glm::ivec2 kPreferredSize{540, 960};
/// The smallest text of the screen's 1080 by 1920 canvas, in its units, and how many pixels it needs to be read.
constexpr float kSmallestText = 23;
constexpr float kReadablePixels = 8;
constexpr glm::ivec2 kSmallestSize{(1080 * kReadablePixels + kSmallestText - 1) / kSmallestText,
                                   (1920 * kReadablePixels + kSmallestText - 1) / kSmallestText};
/// Dragging a window moves it many times a second; its place is written once it has stood still this long.
constexpr unsigned kPlaceSettleMs = 500;
/// Leaves room for a title bar.
constexpr float kShareOfScreen = 0.92f;
constexpr float kRumbleStrength = 0.6f;

/// A software renderer frees and takes megabytes in every frame; handing them back to the system each time can
/// quadruple the frame time.
void KeepHeapPages() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

glm::ivec2 FittingSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kPreferredSize;
    const Vec2 room = Vec2(screen.w, screen.h) * kShareOfScreen / Vec2(kPreferredSize);
    const float fit = std::min(room.x, room.y);
    // Only a dense screen, on which the preferred size would look small, gets a larger window.
    return glm::max(glm::ivec2(Vec2(kPreferredSize) * (fit > 1.5f ? fit : std::min(fit, 1.0f))), kSmallestSize);
}

std::vector<ScreenBox> Screens() {
    std::vector<ScreenBox> screens;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(index, &bounds) == 0) screens.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    return screens;
}

FittedPlace RememberedPlace(const std::string& file) {
    const std::optional<WindowPlace> place = file.empty() ? std::nullopt : ReadWindowPlace(file);
    FittedPlace fitted = place ? FitOnScreens(*place, Screens(), kSmallestSize) : FittedPlace{};
    if (place && !fitted.position) log::Info("The window's remembered place is off every screen, so it is not used");
    if (!fitted.size) fitted.size = FittingSize();
    return fitted;
}

_SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        if (haptic) SDL_HapticClose(haptic);
    }
    return nullptr;
}

}  // namespace

Window::Window(const std::string& title, std::string placeFile) : placeFile(std::move(placeFile)) {
    // Fingers and the mouse are told apart, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const XErrorCatch refusals;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display", SDL_GetError());
    if (FellBackOnNoDisplay()) Fail("Cannot reach a display", "neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    const FittedPlace fitted = RememberedPlace(this->placeFile);
    Open(title, fitted, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, &refusals);
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    Record();
    placeChanged = 0;
    placing = fitted.position;
    if (fitted.fullscreen) ToggleFullscreen();
    SDL_GL_SetSwapInterval(1);
    rumble = OpenRumble();
}

Window::Window(Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off the screen", SDL_GetError());
    Open("", {.size = glm::ivec2(16)}, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    KeepPlace(true);
    Close();
}

void Window::Open(const std::string& title, const FittedPlace& fitted, unsigned flags, const XErrorCatch* refusals) {
    KeepHeapPages();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 position = fitted.position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
    const glm::ivec2 size = fitted.size.value_or(kPreferredSize);
    window = SDL_CreateWindow(title.c_str(), position.x, position.y, size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Without a driver, the X server refuses what SDL asks of it while looking for one.
    if (refusals && !refusals->First().empty()) {
        Fail<NoGraphics>("Cannot start OpenGL ES 3.0",
                         "no graphics driver could be loaded for it (the X server answered " + refusals->First() + ")");
    }
    if (!context) Fail<NoGraphics>("Cannot start OpenGL ES 3.0", SDL_GetError());
}

void Window::Close() {
    if (rumble) SDL_HapticClose(rumble);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

template <class Error>
void Window::Fail(const std::string& what, const std::string& why) {
    Close();
    throw Error(what + ": " + why);
}

void Window::SetIcon(std::span<const unsigned char> png) {
    glm::ivec2 size;
    int channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &size.x, &size.y, &channels, 4),
        &stbi_image_free);
    if (!pixels) return log::Warning("The window's icon is not a picture: {}", stbi_failure_reason());
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return log::Warning("The window has no icon: {}", SDL_GetError());
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Raise() {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & SDL_WINDOW_HIDDEN) SDL_ShowWindow(window);
    // Restoring a window that is not minimised would take it out of its maximised or fullscreen size.
    if (flags & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

std::string Window::Describe() const {
    const glm::ivec2 points = PointSize();
    const glm::ivec2 pixels = PixelSize();
    return fmt::format("Video driver {}, a window of {}x{} points and {}x{} pixels", SDL_GetCurrentVideoDriver(),
                       points.x, points.y, pixels.x, pixels.y);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() {
    const bool fullscreen = !IsFullscreen();
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return log::Warning("Cannot {} the full screen: {}", fullscreen ? "fill" : "leave", SDL_GetError());
    }
    log::Info("The window {} the screen", fullscreen ? "fills" : "no longer fills");
    Record();
}

void Window::NoteMoved() {
    // A window manager may place a new window by its frame where a moved one is placed by its inside, so that each
    // run would open a frame lower. Once the window first stands in a window, its inside is put back where it was.
    if (placing && !IsFullscreen()) {
        const glm::ivec2 wanted = *placing;
        placing.reset();
        glm::ivec2 now;
        SDL_GetWindowPosition(window, &now.x, &now.y);
        if (now != wanted) return SDL_SetWindowPosition(window, wanted.x, wanted.y);
    }
    Record();
}

void Window::Record() {
    WindowPlace now = place;
    now.fullscreen = IsFullscreen();
    // A full screen, or a maximised window, has no size of its own to come back to.
    if (!now.fullscreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) == 0) {
        SDL_GetWindowPosition(window, &now.x, &now.y);
        SDL_GetWindowSize(window, &now.width, &now.height);
    }
    if (now == place) return;
    place = now;
    placeChanged = std::max(SDL_GetTicks(), 1u);
}

void Window::KeepPlace(bool now) {
    if (placeFile.empty()) return;
    if (!now && (placeChanged == 0 || SDL_GetTicks() - placeChanged < kPlaceSettleMs)) return;
    placeChanged = 0;
    WriteWindowPlace(placeFile, place);
}

void Window::Vibrate(int milliseconds) {
    if (rumble && milliseconds > 0) SDL_HapticRumblePlay(rumble, kRumbleStrength, static_cast<Uint32>(milliseconds));
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Window::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
