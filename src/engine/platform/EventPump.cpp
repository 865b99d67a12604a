/*
 * Drains SDL's event queue once per Pump and sorts what it finds: requests to end set a flag,
 * window changes go to the engine or the window, and the rest is translated into an InputEvent and
 * queued in Input. Events with no meaning for the game are dropped in translation. Signals take a
 * separate path, through a flag that their handler sets and QuitAsked reads. Once the queue is
 * empty, Pump brings the screen size and text input up to date.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <csignal>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// A signal handler may interrupt the program almost anywhere, so it does no more than write this
// flag, whose type the language allows for that.
volatile std::sig_atomic_t signalled = 0;

std::optional<Key> GameKey(const SDL_Keysym& key) {
    // Letters by where they sit, so that the same four keys steer on any layout.
    switch (key.scancode) {
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_D: return Key::Right;
        default: break;
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = GameKey(event.keysym);
    if (!key) return std::nullopt;
    if (event.type == SDL_KEYUP) return InputEvent{.kind = Kind::KeyUp, .key = *key};
    // Only a held Backspace repeats: it rubs out a word letter by letter.
    if (event.repeat && *key != Key::Backspace) return std::nullopt;
    return InputEvent{.kind = Kind::Key, .key = *key};
}

/// F11 and Alt+Enter belong to the window, not to the game.
bool TogglesFullscreen(const SDL_KeyboardEvent& event) {
    // Without the repeat test a held F11 would flip the window back and forth.
    if (event.type != SDL_KEYDOWN || event.repeat) return false;
    const bool altEnter =
        (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT) != 0;
    return event.keysym.sym == SDLK_F11 || altEnter;
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
    // SDL counts y down from the top and Input up from the bottom: a y of 0.25 in a picture 1000
    // pixels high becomes 750.
    const auto pixel = [&](Vec2 fromTopLeft) { return Vec2(fromTopLeft.x, 1.0f - fromTopLeft.y) * window.PixelSize(); };
    const auto mouse = [&](Kind kind, int x, int y) {
        // The half aims at the middle of a point. If 800 points span 1600 pixels, x = 0 becomes
        // pixel position 1, midway across the two pixels that the point covers.
        return InputEvent{kind, pixel((Vec2(x, y) + 0.5f) / window.PointSize())};
    };
    const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
        // A touchpad reports fingers too, but they move the mouse.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return std::nullopt;
        // The mask keeps the number within an int, and adding 1 keeps it off 0, which is the
        // mouse.
        const int afterMouse = 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
        return InputEvent{kind, pixel({event.tfinger.x, event.tfinger.y}), afterMouse};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(Kind::Press);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Release);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyEvent(event.key);
        default: return std::nullopt;
    }
}

}  // namespace

void EventPump::CatchQuitSignals() {
    for (const int number : kStopSignals) std::signal(number, [](int) { signalled = 1; });
}

// Neither flag is ever cleared, so a request to end stands.
bool EventPump::QuitAsked() const { return closed || signalled; }

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
            case SDL_KEYDOWN:
                // The press is swallowed here. The later release of Enter still reaches Input,
                // where letting go of a key that isn't held does nothing.
                if (TogglesFullscreen(event.key)) {
                    window.ToggleFullscreen();
                    break;
                }
                [[fallthrough]];
            default:
                if (std::optional<InputEvent> input = Translate(event, window)) Input::Get().Push(std::move(*input));
        }
    }
    window.KeepPlace();
    // Asked after the loop, so that a resize among the events just handled counts already.
    Input::Get().SetScreenSize(window.PixelSize());
    // This raises and lowers a phone's keyboard, and keeps a desktop's input method quiet during play.
    if (Interface::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Interface::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void EventPump::OnWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return game.SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return game.SetFocused(true);
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return window.NoteMoved();
        default: return;
    }
}

void EventPump::SetPaused(bool value) {
    // Hiding and minimising may both be reported for one change; the engine hears of it once.
    if (std::exchange(paused, value) != value) game.SetPaused(value);
}

}  // namespace engine
