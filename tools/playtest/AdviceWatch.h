#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/Bot.h"

namespace playtest {

/// Watches a tutorial's speech boxes, as a player sees them, for as long as it lives: a box must never cover what it
/// points at (each marker that shows, and whatever the scenario names), and what it points at must be shown whole,
/// clear of the counters along the top and of the side buttons, within a moment of the words appearing, whether the
/// player or the camera goes to it. The moment runs while the player's hands are off the stick, since the camera
/// never takes the view from a player who steers: that too is watched, and that a player who stands still sees the
/// markers clear of the side buttons.
class AdviceWatch {
public:
    using Targets = std::function<std::vector<engine::Ref<engine::Object>>()>;

    explicit AdviceWatch(Bot& bot, Targets named = {});
    ~AdviceWatch();
    AdviceWatch(const AdviceWatch&) = delete;
    AdviceWatch& operator=(const AdviceWatch&) = delete;

    /// Fails with the first fault seen, or when fewer than `words` different lines were judged.
    void Expect(std::size_t words);

private:
    struct Appearance {
        const engine::Object* box = nullptr;
        std::string words;
        double since = 0;
        /// Seconds since the words appeared with the player's hands off the stick.
        double waited = 0;
        /// Not yet seen on the screen since the words appeared.
        std::vector<engine::Ref<engine::Object>> unseen;
    };

    void Look();
    void WatchCamera(bool isSteered);
    /// A player who stands still sees the markers clear of the side buttons, and each board whole or not at all.
    void WatchSides(bool isHeld);
    void Judge(const engine::Object& box, const std::string& words,
               const std::vector<engine::Ref<engine::Object>>& targets);

    Bot& bot;
    Targets named;
    std::function<void(const std::function<void()>&)> aroundBefore;
    std::vector<Appearance> showing;
    std::set<std::string> judged;
    std::string fault;
    int steps = 0;
    double restSince = 0;
    /// Boards that peek out beside a side button, and since when.
    std::map<const engine::Object*, double> peeking;
};

}  // namespace playtest
