#pragma once

#include <functional>
#include <optional>

#include "playtest/Bot.h"

namespace playtest {

/// What the game itself shows of a player's spending: the rewarded ads that its log says were opened, and every drop
/// of the gem balance from one step to the next. A scenario that claims to do without either checks it here, whatever
/// its bot meant to tap.
class Spending {
public:
    explicit Spending(Bot& bot);
    ~Spending();
    Spending(const Spending&) = delete;
    Spending& operator=(const Spending&) = delete;

    int RewardedAds() const;
    int GemsSpent() const { return gemsSpent; }
    /// Fails on any rewarded ad or gem spent since this was made.
    void ExpectNothingSpent() const;

private:
    void Look(int scene);

    Bot& bot;
    std::function<void(const std::function<void()>&)> aroundBefore;
    int adsBefore = 0;
    int gemsSpent = 0;
    std::optional<int> gems;
};

}  // namespace playtest
