#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempDir.h"
#include "engine/scene/Find.h"

namespace playtest {

class Viewer;

/// Why a playtest failed, and at what game time.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    uint64_t seed = 1;
    /// Empty: a temporary folder.
    std::string dataDir;
    /// Empty: nothing is drawn.
    std::string shotsDir;
    /// Empty: the game's own, beside the program.
    std::string assetDir;
    engine::Vec2 screenSize{540, 960};
    /// Prints the game's log as it is written.
    bool verbose = false;
};

/// A player made of code. It runs the real game as fast as it can, may read the scene, and acts only through the
/// pointer. Whatever goes wrong, a logged error included, throws a Failure.
class Bot {
public:
    explicit Bot(Options options = {});
    ~Bot();

    /// Starts the program and returns when its first scene has been built.
    void Launch();
    /// Starts the program, then goes straight to `scene` and returns after its first frame.
    void LaunchInto(std::string_view scene);
    /// Closes the program as a player would.
    void Quit();
    /// Ends the program with no warning: only what it has already written survives.
    void Kill();
    /// Quits and launches into the scene that was active.
    void Restart();
    /// Minimises the window and brings it back.
    void PauseAndResume();
    /// Minimises the window, as a phone does to a program before it ends it.
    void Minimise();
    /// Moves the calendar on, whether or not the program is running.
    void SkipTime(int64_t seconds);
    const std::string& DataDir() const { return options.dataDir; }
    /// From the next launch on, the game is another player's.
    void UseDataDir(std::string path);
    /// For the launches that follow: a scenario can play on tables of its own.
    void UseAssetDir(std::string path) { options.assetDir = std::move(path); }
    /// How many files of the data folder the game has found unreadable and set aside, to be kept but not read again.
    int FilesSetAside() const;
    uint64_t Seed() const { return options.seed; }
    /// How often the game has made the phone buzz, over all launches.
    int Buzzes() const { return phone.buzzes; }

    void Step(int steps = 1);
    void Wait(float seconds);
    /// Steps until `condition` holds and returns the seconds that took; a stall after `timeout` of them.
    float WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeout = 30);
    void WaitForScene(std::string_view scene, float timeout = 30);
    /// Game time over all launches.
    double Seconds() const { return static_cast<double>(steps) / engine::Time::kStepsPerSecond; }
    /// When set, it is handed every step to run: for watching invariants, or timing.
    std::function<void(const std::function<void()>& step)> aroundStep;

    /// Each of these takes one step. Positions are screen pixels from the bottom left.
    void Press(engine::Vec2 position, int finger = 0);
    void DragTo(engine::Vec2 position, int finger = 0);
    void Release(int finger = 0);
    void Wheel(float notches);
    void Tap(engine::Vec2 position);
    void Swipe(engine::Vec2 from, engine::Vec2 to, float seconds);

    /// Fails the scenario; the message ends with where the last tap went.
    [[noreturn]] void Fail(std::string_view why) const;
    /// Where a tap by a control's name went, for the next failure.
    void NoteTap(std::string where) { lastTap = std::move(where); }
    void Expect(bool condition, std::string_view what) const;
    template <class Actual, class Expected>
    void ExpectEqual(const Actual& actual, const Expected& expected, std::string_view what) const {
        if (!(actual == expected)) Fail(fmt::format("expected {} to be {}, but it is {}", what, expected, actual));
    }
    void ExpectNear(double actual, double expected, double tolerance, std::string_view what) const;
    /// The next logged error that contains `text` is no failure.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// From now on, counts the lines of the game's log that contain `text`.
    void CountLines(std::string text) { lineCounts.try_emplace(std::move(text), 0); }
    /// How many there have been since CountLines.
    int LinesCounted(const std::string& text) const { return lineCounts.at(text); }

    /// The scene's first `T`, active or not. Look once and keep it: this walks the scene.
    template <class T>
    engine::Ref<T> See() const {
        T* found = engine::Find<T>(engine::Search::IncludeInactive);
        if (!found) engine::Tracked::ThrowEmpty(typeid(T*));
        return found;
    }

    /// Prints a line with the game time.
    void Say(std::string_view text) const;
    /// Says that a point of the scenario has been reached and, with --shots, takes its picture.
    void Milestone(std::string_view name);
    /// Made at first use.
    Viewer& View();

private:
    /// Counts what a real phone would do.
    struct Phone : engine::Device {
        void Vibrate(int) override { ++buzzes; }
        void OpenUrl(const std::string&) override {}
        void KeepScreenAwake(bool) override {}
        int buzzes = 0;
    };

    void Hear(engine::log::Level level, std::string_view message);
    void FailOnErrors();
    engine::DateTime Calendar() const;

    Options options;
    std::optional<engine::TempDir> temporaryData;
    std::vector<std::string> errors;
    std::vector<std::string> allowedErrors;
    std::map<std::string, int> lineCounts;
    engine::log::Redirect redirect;
    Phone phone;
    std::optional<engine::Engine> game;
    std::unique_ptr<Viewer> viewer;
    std::string lastTap;
    uint64_t steps = 0;
    int64_t skippedSeconds = 0;
    int launches = 0;
    int milestones = 0;
};

}  // namespace playtest
