/*
 * Drives the built hotel with keys alone, but for one tap on a button, and checks what Escape,
 * Enter and the arrow keys do. `Play` first arranges a return visit so that the greeting is up,
 * then runs three checks in one session. Their order matters: the greeting has to be closed before
 * the avatar can run, and the last check ends with a request to quit.
 */
#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/storage/Prefs.h"
#include "foundation/player/Avatar.h"
#include "hotel/display/CanvasUiManager.h"
#include "playtest/Controls.h"
#include "playtest/HotelSaves.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/MetaPanels.h"

namespace playtest {
namespace {

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::Vec3;

// Both events are queued before the single step, so the key isn't left held for later steps.
void PressKey(Bot& bot, Key key) {
    Input::Get().Push({.kind = InputEvent::Kind::Key, .key = key});
    Input::Get().Push({.kind = InputEvent::Kind::KeyUp, .key = key});
    bot.Step();
}

/// Escape closes what is on top as its red cross would: the greeting, then a page, which gives back the top bar.
void EscapeClosesTheTopPanel(Bot& bot) {
    WaitUntilShown(bot, "WelcomeBack");
    PressKey(bot, Key::Escape);
    WaitUntilHidden(bot, "WelcomeBack", 1);
    // One press must not be used twice, to close the greeting and then, with nothing left open, to
    // raise the question.
    bot.Expect(!IsShown("QuitQuestion/Quit"), "the key that closed the greeting asks nothing more");
    panels::Arrive(bot);

    panels::Open(bot, "Skins");
    WaitUntilShown(bot, "SkinShop");
    PressKey(bot, Key::Escape);
    WaitUntilHidden(bot, "SkinShop", 1);
    bot.Expect(hotel::CanvasUiManager::Instance()->uiTop->ActiveSelf(), "the top bar after Escape on the skin shop");
    bot.Expect(!panels::IsHeld(), "the avatar may walk again");
}

/// Holds a key until the avatar stands against something, and says how far it went.
float RunUntilStopped(Bot& bot, Key key) {
    const foundation::Avatar& avatar = *foundation::Avatar::Current();
    const Vec3 start = avatar.Position();
    Input::Get().Push({.kind = InputEvent::Kind::Key, .key = key});
    float fastest = 0;
    Vec3 before = start;
    // A step of under a millimetre counts as standing still. `isMove` is needed as well, because
    // an avatar that hasn't set off yet also covers no distance.
    bot.WaitUntil("the avatar to meet a wall", [&] {
        const float step = engine::FlatDistance(before, avatar.Position());
        fastest = std::max(fastest, step / engine::Time::Delta());
        before = avatar.Position();
        return bot.Seconds() > 0 && avatar.isMove && step < 0.001f;
    });
    const float full = avatar.speed * avatar.speedFactor;
    // The top speed of any single step is compared, not the average, which the start and the wall
    // would pull down. At a full speed of 4 m/s, one step above 3.8 is enough.
    bot.Expect(fastest > 0.95f * full, fmt::format("a held key runs at {:.2f} m/s, not {:.2f}", full, fastest));
    bot.Expect(avatar.isMove, "a wall stops the avatar while the key pushes it on");
    Input::Get().Push({.kind = InputEvent::Kind::KeyUp, .key = key});
    bot.Step();
    bot.Expect(!avatar.isMove, "the avatar stands once the key is up");
    return engine::FlatDistance(start, avatar.Position());
}

/// From the desk down through the lobby and out to the kerb, along the pavement, and back up to what stands there.
void KeysRunTheAvatarUntilAWall(Bot& bot) {
    float run = 0;
    // Each run starts where the last one ended, so the order of the keys is the route.
    for (const auto& [key, name] : {std::pair(Key::Down, "down"), {Key::Right, "right"}, {Key::Up, "up"}}) {
        run += RunUntilStopped(bot, key);
        bot.Milestone(fmt::format("the avatar, run {} to a wall", name));
    }
    // Adds up the straight distances between the ends of each run, so one short run is no failure
    // if the others make up for it.
    bot.Expect(run > 8, fmt::format("the keys ran the avatar {:.2f} m in all", run));
}

/// With nothing open, Escape asks first: Escape again plays on, Enter quits.
void EscapeAsksBeforeQuitting(Bot& bot) {
    PressKey(bot, Key::Escape);
    WaitUntilShown(bot, "QuitQuestion/Quit");
    bot.Milestone("the question before quitting");
    bot.Expect(panels::IsHeld(), "the question holds the avatar");
    PressKey(bot, Key::Escape);
    WaitUntilHidden(bot, "QuitQuestion/Quit", 1);
    bot.Expect(!engine::Application::QuitRequested(), "Escape on the question plays on");
    // Pressed while the question is closed, to show that Enter depends on the question being up
    // and not on its having been asked before.
    PressKey(bot, Key::Enter);
    bot.Expect(!engine::Application::QuitRequested(), "Enter with nothing open quits nothing");

    PressKey(bot, Key::Escape);
    WaitUntilShown(bot, "QuitQuestion/Quit");
    TapButton(bot, "QuitQuestion/Stay");
    WaitUntilHidden(bot, "QuitQuestion/Quit", 1);
    PressKey(bot, Key::Escape);
    WaitUntilShown(bot, "QuitQuestion/Quit");
    PressKey(bot, Key::Enter);
    bot.Expect(engine::Application::QuitRequested(), "Enter on the question quits");
}

void Play(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    // The first visit exists to be left: the greeting that the first check waits for belongs to a
    // return after time away.
    engine::Prefs::SaveInt("WelcomeBack", 1);
    bot.Quit();
    bot.SkipTime(800);
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    EscapeClosesTheTopPanel(bot);
    KeysRunTheAvatarUntilAWall(bot);
    EscapeAsksBeforeQuitting(bot);
}

const Register<Scenario> kDesktopKeys(
    "desktop-keys",
    {"Escape closes the top panel or asks before quitting, Enter answers, and the arrow keys run the avatar", Play});

}  // namespace
}  // namespace playtest
