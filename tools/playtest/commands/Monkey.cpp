#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/core/RunningMode.h"
#include "foundation/player/Avatar.h"
#include "foundation/services/UIInterManager.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UICtrl.h"
#include "playtest/Fidget.h"
#include "playtest/commands/Census.h"
#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

using foundation::RunningMode;

// It may wander into other scenes, but not for long.
constexpr double kLongestTrip = 15;
// Camera tours and popups on their way stop the avatar with no panel open, but never for long.
constexpr double kShortStop = 10;
constexpr double kLongestFreeze = 45;

bool PanelIsOpen() {
    const auto popups = engine::FindAll<foundation::BasePopup>();
    if (std::ranges::any_of(popups, [](const auto& popup) { return popup->IsShown(); })) return true;
    const auto panels = engine::FindAll<foundation::UICtrl>();
    if (std::ranges::any_of(panels, [](const auto& panel) { return panel->isOpen; })) return true;
    return engine::Find<foundation::UIBase>() || engine::Find<foundation::UIInterController>();
}

struct Balances {
    int cash = 0;
    int gems = 0;
    int coins = 0;
    int tickets = 0;
    bool operator==(const Balances&) const = default;
};

Balances Held(const RunningMode& mode) { return {mode.Cash(), mode.Gems(), mode.AbilityCoins(), mode.GachaTickets()}; }

std::string Describe(const Balances& held) {
    return fmt::format("cash {}, gems {}, coins {}, tickets {}", held.cash, held.gems, held.coins, held.tickets);
}

/// What must hold all along: no balance below zero, no avatar held still for long with nothing to close.
class Watchman {
public:
    /// `alsoEachStep` runs after each step's checks.
    Watchman(Bot& bot, std::function<void()> alsoEachStep) : bot(bot) {
        bot.aroundStep = [this, alsoEachStep = std::move(alsoEachStep)](const std::function<void()>& step) {
            step();
            Check();
            alsoEachStep();
        };
    }
    ~Watchman() { bot.aroundStep = nullptr; }
    Watchman(const Watchman&) = delete;
    Watchman& operator=(const Watchman&) = delete;

    double longestStop = 0;
    /// The longest that it stood still with no panel open, counted from a short stop on.
    double longestBare = 0;

private:
    void Check() {
        if (const auto mode = RunningMode::Current()) {
            const Balances held = Held(*mode);
            if (std::min({held.cash, held.gems, held.coins, held.tickets}) < 0) {
                bot.Fail("a balance is below zero: " + Describe(held));
            }
        }
        const auto avatar = foundation::Avatar::Current();
        if (!avatar || !avatar->IsStopped()) {
            bareSince.reset();
            stoppedFor = 0;
            return;
        }
        stoppedFor += 1.0 / engine::Time::kStepsPerSecond;
        longestStop = std::max(longestStop, stoppedFor);
        // Looking for panels walks the scene, so only a long stop is looked into, and once a second.
        if (stoppedFor < kShortStop || ++sinceLook < engine::Time::kStepsPerSecond) return;
        sinceLook = 0;
        if (PanelIsOpen()) {
            bareSince.reset();
            return;
        }
        if (!bareSince) bareSince = bot.Seconds();
        const double bare = bot.Seconds() - *bareSince;
        longestBare = std::max(longestBare, bare);
        if (bare >= kLongestFreeze) {
            bot.Milestone("frozen");
            bot.Fail(fmt::format("the avatar has been held still for {:.0f} s with no panel open", stoppedFor));
        }
    }

    Bot& bot;
    double stoppedFor = 0;
    int sinceLook = 0;
    std::optional<double> bareSince;
};

/// A leak for the census to find, planted to show that it can: objects that outlive their scene, or memory that is
/// never given back, a little more each second.
class Leak {
public:
    explicit Leak(PlantedLeak kind) : kind(kind) {}

    void Grow(double seconds) {
        if (kind == PlantedLeak::None || seconds < next) return;
        next = seconds + 1;
        if (kind == PlantedLeak::Memory) {
            // Filled, so that the pages are really taken.
            memory.emplace_back(kBytesPerSecond, std::byte{1});
            return;
        }
        if (!holder) {
            holder = &engine::Object::Create("Leak");
            holder->KeepAcrossScenes();
        }
        for (int i = 0; i < kObjectsPerSecond; ++i) holder->AddChild("Leaked");
    }

private:
    static constexpr int kObjectsPerSecond = 5;
    static constexpr size_t kBytesPerSecond = 128 * 1024;

    PlantedLeak kind;
    double next = 0;
    engine::Ref<engine::Object> holder;
    std::vector<std::vector<std::byte>> memory;
};

/// Ends the program with no warning and starts it again: no file of it may have been found unreadable. A phone
/// minimises a program before it ends it, and the modes save then: after that the balances must come back whole. A
/// crash gives no such chance, and whatever was not yet saved may be lost.
void KillAndRelaunch(Bot& bot, const std::string& scene, bool inBackground) {
    // Elsewhere the balances may be another mode's, or a fresh mode's that hasn't read its save yet.
    const auto isHere = [&] { return engine::Scenes::ActiveName() == scene && RunningMode::Current(); };
    std::optional<Balances> before;
    if (inBackground) {
        if (isHere()) before = Held(*RunningMode::Current());
        bot.Minimise();
    }
    const int setAside = bot.FilesSetAside();
    bot.Kill();
    bot.LaunchInto(scene);
    bot.ExpectEqual(bot.FilesSetAside(), setAside, "the files set aside as unreadable after a kill");
    if (before && isHere() && Held(*RunningMode::Current()) != *before) {
        bot.Fail(fmt::format("after a kill in {} the balances went from {} to {}", scene, Describe(*before),
                             Describe(Held(*RunningMode::Current()))));
    }
}

}  // namespace

void Monkey(Bot& bot, const std::string& scene, const Stage& stage, double minutes, int kills, PlantedLeak planted) {
    if (stage.prepare) stage.prepare(bot);
    bot.LaunchInto(scene);
    engine::RandomStream random(bot.Seed());
    const double start = bot.Seconds();
    const double end = start + minutes * 60;
    std::vector<double> killAt;
    killAt.reserve(kills);
    for (int i = 0; i < kills; ++i) killAt.push_back(start + random.Value() * minutes * 60);
    std::ranges::sort(killAt, std::greater{});

    Census census(scene);
    {
        Leak leak(planted);
        Watchman watchman(bot, [&] {
            census.Look(bot.Seconds() - start);
            leak.Grow(bot.Seconds() - start);
        });
        for (double lastHere = bot.Seconds(); bot.Seconds() < end;) {
            Fidget(bot, random);
            if (!killAt.empty() && bot.Seconds() >= killAt.back()) {
                killAt.pop_back();
                KillAndRelaunch(bot, scene, random.Value() < 0.5f);
                lastHere = bot.Seconds();
            }
            if (engine::Scenes::ActiveName() == scene) {
                lastHere = bot.Seconds();
            } else if (bot.Seconds() - lastHere > kLongestTrip) {
                bot.Quit();
                bot.LaunchInto(scene);
            }
        }
        bot.Say(
            fmt::format("the avatar stood still for at most {:.0f} s, and with no panel open for at most {:.0f} s "
                        "after a {:.0f} s stop",
                        watchman.longestStop, watchman.longestBare, kShortStop));
    }
    census.Judge(bot);
    bot.Milestone(fmt::format("monkey done, {} kills", kills));
    bot.Quit();
}

}  // namespace playtest
