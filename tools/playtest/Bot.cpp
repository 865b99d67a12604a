/*
 * Runs the game engine step by step, feeds it pointer events, and turns stalls, failed
 * expectations and logged errors into a thrown Failure. Every wait and gesture goes through Step,
 * whose count is the clock behind Seconds, the calendar and the stamps on messages. Log lines
 * arrive in Hear, which only stores errors; FailOnErrors throws them once the step, launch or
 * shutdown that logged them is over. A launch has to come before anything that steps. The step
 * count, the skipped time and the data folder outlive each engine, so a scenario can quit and
 * launch again.
 */
#include "playtest/Bot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "content/scenes/Catalogue.h"
#include "engine/platform/Input.h"
#include "engine/timing/Clock.h"
#include "playtest/Viewer.h"

namespace playtest {
namespace {

using engine::Input;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

constexpr engine::DateTime kFirstMorning{2026, 3, 2, 9, 0, 0};

int StepsIn(float seconds) { return static_cast<int>(std::lround(seconds * engine::Time::kStepsPerSecond)); }

// Minutes, then seconds padded to two digits: 65.5 becomes "1:05.50".
std::string Stamp(double seconds) {
    return fmt::format("{}:{:05.2f}", static_cast<int>(seconds / 60), std::fmod(seconds, 60));
}

}  // namespace

// The lists that Hear fills are declared ahead of the redirect, so they exist before the first
// message can arrive and are destroyed after the last.
Bot::Bot(Options given)
    : options(std::move(given)), redirect([this](auto level, auto message) { Hear(level, message); }) {
    if (options.dataDir.empty()) options.dataDir = temporaryData.emplace().Path();
    std::filesystem::create_directories(options.dataDir);
    if (!options.shotsDir.empty()) std::filesystem::create_directories(options.shotsDir);
}

// Defined here, where Viewer is a complete type: the header only declares it, and unique_ptr needs
// the whole type to delete it.
Bot::~Bot() = default;

engine::DateTime Bot::Calendar() const {
    return kFirstMorning.AddSeconds(static_cast<int64_t>(Seconds()) + skippedSeconds);
}

void Bot::Launch() {
    Kill();
    // Each launch gets a seed of its own that can still be repeated: with seed 7 the first launch
    // plays 7000 and the second 7001.
    game.emplace(engine::EngineConfig{.dataDir = options.dataDir,
                                      .assetDir = options.assetDir,
                                      .scenes = content::SceneCatalogue(),
                                      .seed = options.seed * 1000 + launches++,
                                      .clockStart = Calendar(),
                                      .screenSize = options.screenSize,
                                      .device = &phone});
    game->Start(content::kFirstScene);
    FailOnErrors();
}

void Bot::LaunchInto(std::string_view scene) {
    Launch();
    // Long enough for the services of the first scene to hear back from outside.
    Wait(0.5f);
    engine::Scenes::Load(scene);
    Step(2);
}

void Bot::Quit() {
    if (game) game->Quit();
    Kill();
}

void Bot::Kill() {
    // The viewer goes before the engine, and the next View makes a fresh one. Errors logged while
    // the engine is torn down are still raised below.
    viewer.reset();
    game.reset();
    FailOnErrors();
}

void Bot::Restart() {
    // Copied before Quit, because afterwards there is no running game to ask.
    const std::string scene = engine::Scenes::ActiveName();
    Quit();
    LaunchInto(scene);
}

void Bot::PauseAndResume() {
    Minimise();
    if (game) game->SetPaused(false);
    Step();
}

void Bot::Minimise() {
    if (!game) Fail("the program is not running");
    game->SetPaused(true);
    FailOnErrors();
}

void Bot::SkipTime(int64_t seconds) {
    // The sum is kept even with no game running, since the next launch starts its clock from
    // Calendar.
    skippedSeconds += seconds;
    if (game) engine::Clock::Get().Set(Calendar());
}

void Bot::UseDataDir(std::string path) {
    std::filesystem::create_directories(path);
    options.dataDir = std::move(path);
}

int Bot::FilesSetAside() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
        count += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    }
    return count;
}

void Bot::Step(int count) {
    // With no game running, value() throws instead of stepping nothing.
    const std::function<void()> step = [this] { game.value().Step(); };
    for (int i = 0; i < count; ++i) {
        // A hook that is set has to call the step it is given, or the game stands still while the
        // count below goes on.
        aroundStep ? aroundStep(step) : step();
        ++steps;
        FailOnErrors();
    }
}

void Bot::Wait(float seconds) { Step(StepsIn(seconds)); }

float Bot::WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeout) {
    const double start = Seconds();
    // The condition is tested before the first step and before the timeout, so one that already
    // holds costs no time and returns 0.
    while (!condition()) {
        if (Seconds() - start >= timeout) Fail(fmt::format("stalled: waited {} s until {}", timeout, what));
        Step();
    }
    return static_cast<float>(Seconds() - start);
}

void Bot::WaitForScene(std::string_view scene, float timeout) {
    const auto isActive = [&] { return engine::Scenes::ActiveName() == scene; };
    WaitUntil(fmt::format("the scene is \"{}\"", scene), isActive, timeout);
    Step();
}

void Bot::Press(Vec2 position, int finger) {
    Input::Get().Push({Kind::Press, position, finger});
    Step();
}

void Bot::DragTo(Vec2 position, int finger) {
    Input::Get().Push({Kind::Move, position, finger});
    Step();
}

void Bot::Release(int finger) {
    // The finger is lifted where it last was. If that finger isn't down, nothing is pushed and
    // only the step is taken.
    for (const engine::Touch& touch : Input::Touches()) {
        if (touch.finger == finger) Input::Get().Push({Kind::Release, touch.position, finger});
    }
    Step();
}

void Bot::Wheel(float notches) {
    Input::Get().Push({.kind = Kind::Wheel, .wheel = notches});
    Step();
}

void Bot::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Bot::Swipe(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one move, so that a swipe of zero seconds still reaches its end. With a count of 4
    // the moves land at a quarter, a half, three quarters and exactly on the end.
    const int count = std::max(StepsIn(seconds), 1);
    for (int i = 1; i <= count; ++i) DragTo(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    Release();
}

void Bot::Fail(std::string_view why) const {
    const std::string tap = lastTap.empty() ? "" : "\n  the last tap by name: " + lastTap;
    throw Failure(fmt::format("at {}: {}{}", Stamp(Seconds()), why, tap));
}

void Bot::Expect(bool condition, std::string_view what) const {
    if (!condition) Fail(fmt::format("expected that {}", what));
}

void Bot::ExpectNear(double actual, double expected, double tolerance, std::string_view what) const {
    // A difference equal to the tolerance passes; a NaN fails, as no comparison with it holds.
    if (std::abs(actual - expected) <= tolerance) return;
    Fail(fmt::format("expected {} to be within {} of {}, but it is {}", what, tolerance, expected, actual));
}

void Bot::Hear(engine::log::Level level, std::string_view message) {
    if (options.verbose) Say(fmt::format("  {}", message));
    for (auto& [text, count] : lineCounts) count += message.find(text) != message.npos;
    if (level != engine::log::Level::Error) return;
    // An allowance excuses one error and is then used up, so two errors with the same text need
    // two calls of AllowError.
    const auto allowed =
        std::ranges::find_if(allowedErrors, [&](const auto& text) { return message.find(text) != message.npos; });
    if (allowed == allowedErrors.end()) {
        errors.emplace_back(message);
    } else {
        allowedErrors.erase(allowed);
    }
}

void Bot::FailOnErrors() {
    if (errors.empty()) return;
    std::string why = "the game logged an error:";
    // The list is emptied before the throw, so a later Kill doesn't report the same errors again.
    for (const std::string& error : std::exchange(errors, {})) why += "\n  " + error;
    Fail(why);
}

void Bot::Say(std::string_view text) const {
    fmt::print("{:>9}  {}\n", Stamp(Seconds()), text);
    std::fflush(stdout);
}

void Bot::Milestone(std::string_view name) {
    Say(name);
    if (options.shotsDir.empty() || !game) return;
    std::string file(name);
    std::ranges::replace_if(
        file, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
    // Numbered in the order reached, and with only letters and digits kept: "Room 2 open" as the
    // third picture becomes 03-Room-2-open.png.
    View().SavePng(fmt::format("{}/{:02}-{}.png", options.shotsDir, ++milestones, file));
}

Viewer& Bot::View() {
    if (!viewer) viewer = std::make_unique<Viewer>();
    return *viewer;
}

}  // namespace playtest
