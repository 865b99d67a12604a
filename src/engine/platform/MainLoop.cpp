/*
 * Runs a started game in real time until something asks to quit. Each pass handles events, sees to
 * the folder claim, has the pacer turn the time passed into fixed steps, and draws once enough
 * steps have built up.
 */
#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/StepPacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/timing/Time.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;
using RealSpan = std::chrono::duration<double>;

constexpr RealSpan kNapWhilePaused{0.05};

void Loop(Engine& game, Window& window, Renderer& renderer, InstanceLock& lock) {
    EventPump events(window, game);
    StepPacer pacer;
    int stepsUndrawn = 0;
    auto before = RealClock::now();
    for (events.Pump(); !events.QuitAsked() && !Application::QuitRequested(); events.Pump()) {
        lock.Reclaim();
        if (lock.TakeCalls()) window.Raise();
        const auto now = RealClock::now();
        // Measured before the pause check, so that time spent paused is dropped here and never
        // reaches the pacer as steps to catch up on.
        const RealSpan passed = now - std::exchange(before, now);
        if (events.Paused()) {
            std::this_thread::sleep_for(kNapWhilePaused);
            continue;
        }

        const int steps = pacer.Advance(passed.count());
        if (steps == 0) std::this_thread::sleep_for(RealSpan(pacer.SecondsToNextStep()));
        for (int step = 0; step < steps && !Application::QuitRequested(); ++step) game.Step();

        stepsUndrawn += steps;
        // At 60 steps a second and a target of 30, one undrawn step gives 30 and is skipped, while
        // two give 60 and draw. A pass without steps never draws.
        if (stepsUndrawn * std::max(Application::TargetFrameRate(), 1) < Time::kStepsPerSecond) continue;
        stepsUndrawn = 0;
        renderer.Draw();
        renderer.CopyToWindow();
        window.Present();
    }
}

}  // namespace

void RunMainLoop(Engine& game, Window& window, Renderer& renderer, InstanceLock& lock) {
    try {
        Loop(game, window, renderer, lock);
    } catch (const std::exception&) {
        // Quit comes before the rethrow, while the caller's window and renderer still exist.
        game.Quit();
        throw;
    }
    game.Quit();
}

}  // namespace engine
