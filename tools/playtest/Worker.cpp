/*
 * Keeps a bot playing through interruptions. While the avatar is stopped or an ad shows,
 * ClearScreen closes ads and panels until the way is free or it finds nothing to close. Wait and
 * WaitUntil call it between steps, and GoTo takes turns between WaitUntil and WalkTo until a walk
 * ends without a hold-up.
 */
#include "playtest/Worker.h"

#include <algorithm>

#include "foundation/player/Avatar.h"
#include "foundation/services/AdCard.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Walk.h"

namespace playtest {
using engine::Component;
using engine::Object;
using engine::Ref;

namespace {

constexpr float kPatience = 60;
/// The buttons that close a panel at no cost.
constexpr std::string_view kWaysOut[] = {"Close", "NoThanks", "GotIt", "Claim", "Get"};

bool IsHeldUp() { return foundation::Avatar::Current()->IsStopped() || foundation::AdCard::IsShowing(); }

}  // namespace

float DistanceTo(const Component& thing) {
    return engine::FlatDistance(foundation::Avatar::Current()->Position(), thing.Position());
}

void Worker::GoTo(Object& place, const std::function<bool()>& until) {
    const auto isOver = [&] { return !place.ActiveInHierarchy() || (until && until()); };
    do {
        WaitUntil("the avatar may move", [] { return !IsHeldUp(); });
        // The place may have been hidden during the wait, and WalkTo fails on a target that is
        // hidden at the start.
        if (isOver()) return;
        WalkTo(bot, place, {.until = [&] { return IsHeldUp() || isOver(); }});
    } while (IsHeldUp());
}

void Worker::Wait(float seconds) {
    const double end = bot.Seconds() + seconds;
    while (bot.Seconds() < end) {
        ClearScreen();
        bot.Step(6);
    }
}

void Worker::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    const double start = bot.Seconds();
    while (!condition()) {
        if (bot.Seconds() - start > kPatience) bot.Fail(fmt::format("waited in vain until {}", what));
        ClearScreen();
        bot.Step();
    }
}

void Worker::ClearScreen() {
    while (IsHeldUp() && (DismissInterstitial(bot) || ClosePanel())) bot.Step();
}

bool Worker::ClosePanel() {
    const auto tap = [this](const Ref<engine::Button>& button) {
        // Buttons move while their panel comes in.
        bot.Wait(0.4f);
        // The button may have stopped being tappable during the wait. The answer is still true, so
        // ClearScreen takes a step and looks again.
        if (CanTap(*button)) TapButton(bot, button);
        return true;
    };
    for (const auto& button : TappableButtons()) {
        if (std::ranges::count(kWaysOut, button->Self().name) > 0) return tap(button);
    }
    return false;
}

}  // namespace playtest
