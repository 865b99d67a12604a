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

volatile std::sig_atomic_t signalled = 0;

std::optional<InputEvent> KeyEvent(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputEvent{.kind = Kind::Key, .key = Key::Escape};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent{.kind = Kind::Key, .key = Key::Enter};
        case SDLK_BACKSPACE: return InputEvent{.kind = Kind::Key, .key = Key::Backspace};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
    const auto pixel = [&](Vec2 fromTopLeft) { return Vec2(fromTopLeft.x, 1.0f - fromTopLeft.y) * window.PixelSize(); };
    const auto mouse = [&](Kind kind, int x, int y) {
        return InputEvent{kind, pixel((Vec2(x, y) + 0.5f) / window.PointSize())};
    };
    const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
        // A touchpad reports fingers too, but they move the mouse.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return std::nullopt;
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
            if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
            return KeyEvent(event.key.keysym.sym);
        default: return std::nullopt;
    }
}

}  // namespace

void EventPump::CatchQuitSignals() {
    for (const int number : kStopSignals) std::signal(number, [](int) { signalled = 1; });
}

bool EventPump::QuitAsked() const { return closed || signalled; }

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
            default:
                if (std::optional<InputEvent> input = Translate(event, window)) Input::Get().Push(std::move(*input));
        }
    }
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
        default: return;
    }
}

void EventPump::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) game.SetPaused(value);
}

}  // namespace engine
