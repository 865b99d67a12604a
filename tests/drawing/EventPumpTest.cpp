/*
 * Feeds made-up SDL events through SDL's own queue into the pump and checks what the input state,
 * a listening component and the pump itself report. Each event sent is pumped and followed by one
 * game step, so states that last a single step, such as a press or a turn of the wheel, have to be
 * checked right after their event.
 */
#include "engine/platform/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct PauseLog : Component {
    void OnPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

class EventPumpTest : public EngineTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        pump.Pump();
        Step();
    }
    void SendToWindow(SDL_WindowEventID what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}}); }
    void Click(Uint8 button) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = 2, .y = 3}});
    }

    // The pump is built from the window, so the window has to be declared first.
    Window window{Window::Offscreen{}};
    EventPump pump{window, Game()};
};

TEST_F(EventPumpTest, TheLeftButtonIsThePointerUntilTheFocusIsLost) {
    Click(SDL_BUTTON_RIGHT);
    EXPECT_FALSE(Input::PointerHeld());
    Click(SDL_BUTTON_LEFT);
    EXPECT_TRUE(Input::PointerPressed());
    // SDL counts y down from the top, while the pointer's y runs up. The click at (2, 3) is taken
    // at its pixel's centre, 2.5 across and 3.5 below the top edge.
    EXPECT_EQ(Input::PointerPosition(), Vec2(2.5f, window.PixelSize().y - 3.5f));
    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(EventPumpTest, PassesOnTwoFingersTheWheelAndText) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.25f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.5f, .y = 0.5f}});
    Send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 8, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(0.25f, 0.75f) * window.PixelSize());
    // The second finger went from 0.5 to 0.25 of the height as SDL counts it, a quarter upwards,
    // hence the positive delta. The first finger stays the pointer meanwhile.
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(0, 0.25f) * window.PixelSize());

    Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}});
    EXPECT_EQ(Input::Wheel(), -1);
    SDL_Event typed{.type = SDL_TEXTINPUT};
    SDL_strlcpy(typed.text.text, "é", sizeof typed.text.text);
    Send(typed);
    EXPECT_EQ(Input::TypedText(), "é");
}

TEST_F(EventPumpTest, LettersSteerWhereTheySitAndTheWindowKeepsItsOwnKeys) {
    const auto key = [&](Uint32 type, SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        Send({.key = {.type = type, .state = Uint8(type == SDL_KEYDOWN), .keysym = {code, sym, mod, 0}}});
    };
    // The W key of a French keyboard says "z", and steers up all the same.
    key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z);
    key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT);
    // Each key went down in a step of its own, so only Left, the later one, is checked as just
    // pressed.
    EXPECT_TRUE(Input::KeyHeld(Key::Up) && Input::KeyHeld(Key::Left) && Input::KeyPressed(Key::Left));
    key(SDL_KEYUP, SDL_SCANCODE_W, SDLK_z);
    EXPECT_FALSE(Input::KeyHeld(Key::Up));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));

    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(Input::KeyPressed(Key::Enter)) << "Alt+Enter fills the screen and is no Enter";
    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_TRUE(Input::KeyPressed(Key::Enter));
    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Input::KeyHeld(Key::Left)) << "keys held as the focus goes stay down for good otherwise";
}

TEST_F(EventPumpTest, MinimisingPausesOnceAndClosingQuits) {
    // Takes in whatever making the window has queued, so that the log hears only of the events
    // sent below.
    pump.Pump();
    const PauseLog& log = Make<PauseLog>();
    // Two events tell of one minimising and two of one return, yet the component must hear of each
    // just once.
    for (const auto what : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) SendToWindow(what);
    EXPECT_TRUE(pump.Paused());
    for (const auto what : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) SendToWindow(what);
    EXPECT_THAT(log.calls, testing::ElementsAre(true, false));

    EXPECT_FALSE(pump.QuitAsked());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(pump.QuitAsked());
}

}  // namespace
}  // namespace engine
