#pragma once

#include <functional>
#include <string_view>

#include "foundation/core/Parts.h"
#include "playtest/Bot.h"

namespace playtest {

/// A player at work in any mode, who gets about and waits while declining every ad and offer that comes up.
class Worker {
public:
    explicit Worker(Bot& bot) : bot(bot) {}

    /// Walks there, and on again after any interruption. The walk ends early once `until` holds.
    void GoTo(engine::Object& place, const std::function<bool()>& until = {});
    // These two let the game run, and put away whatever comes up.
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    /// Puts away whatever has come up.
    void ClearScreen();

protected:
    Bot& bot;

private:
    /// Says whether there was a panel to close.
    bool ClosePanel();
};

/// From the avatar, over the floor.
float DistanceTo(const engine::Component& thing);

/// The thing with the highest score; empty when none scores above 0.
template <class T, class Score>
engine::Ref<T> Best(const foundation::Refs<T>& things, Score score) {
    engine::Ref<T> best;
    float bestScore = 0;
    for (const auto& thing : things) {
        if (const float value = score(*thing); value > bestScore) {
            best = thing;
            bestScore = value;
        }
    }
    return best;
}

template <class T, class Test>
engine::Ref<T> Nearest(const foundation::Refs<T>& things, Test test) {
    return Best(things, [&](const T& thing) { return test(thing) ? 1 / (1 + DistanceTo(thing)) : 0; });
}

}  // namespace playtest
