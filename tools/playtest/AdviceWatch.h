#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Bot.h"

namespace playtest {

/// Watches a tutorial's speech boxes, as a player sees them, for as long as it lives: a box must never cover what it
/// points at (each marker that shows, and whatever the scenario names), and what it points at must come into view
/// within a moment of the words appearing, whether the player or the camera goes to it.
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
        /// Not yet seen on the screen since the words appeared.
        std::vector<engine::Ref<engine::Object>> unseen;
    };

    void Look();
    void Judge(const engine::Object& box, const std::string& words,
               const std::vector<engine::Ref<engine::Object>>& targets);

    Bot& bot;
    Targets named;
    std::function<void(const std::function<void()>&)> aroundBefore;
    std::vector<Appearance> showing;
    std::set<std::string> judged;
    std::string fault;
    int steps = 0;
};

}  // namespace playtest
