/*
 * Plays one random act on the running game through the bot. Every choice and position comes from
 * the caller's random stream, so the same stream over the same game repeats the same acts.
 */
#include "playtest/Fidget.h"

#include "engine/platform/Input.h"
#include "playtest/Controls.h"

namespace playtest {
namespace {

using engine::Vec2;

Vec2 Anywhere(engine::RandomStream& random) {
    return Vec2{random.Value(), random.Value()} * engine::Input::ScreenSize();
}

/// Mostly a button, since taps at random would seldom find one.
Vec2 TapTarget(engine::RandomStream& random) {
    const auto buttons = TappableButtons();
    // With no button to tap, the chance isn't even drawn.
    if (buttons.empty() || random.Value() < 0.25f) return Anywhere(random);
    return PixelOf(random.Pick(buttons)->Self());
}

}  // namespace

void Fidget(Bot& bot, engine::RandomStream& random) {
    const int choice = random.Range(0, 100);
    // Drawn for every act, even those that don't use it; moving it into the branches would change
    // what a given seed plays.
    const Vec2 point = Anywhere(random);
    // The bounds add up: 45 in 100 are taps, 35 drags, 8 swipes.
    if (choice < 45) {
        bot.Tap(TapTarget(random));
        bot.Wait(random.Range(0.0f, 0.3f));
    } else if (choice < 80) {
        bot.Press(point);
        for (int turns = random.Range(1, 4); turns > 0; --turns) {
            bot.DragTo(Anywhere(random));
            bot.Wait(random.Range(0.1f, 1.2f));
        }
        bot.Release();
    } else if (choice < 88) {
        bot.Swipe(point, Anywhere(random), 0.2f);
    } else if (choice < 90) {
        bot.Wheel(random.Range(-3.0f, 3.0f));
    } else if (choice < 91) {
        bot.PauseAndResume();
    } else {
        bot.Wait(random.Range(0.5f, 4.0f));
    }
}

}  // namespace playtest
