#include "playtest/Spending.h"

#include <utility>

#include "foundation/core/RunningMode.h"

namespace playtest {
namespace {

/// What the game logs as a rewarded ad comes up.
constexpr char kRewardedAdOpened[] = "Rewarded ad full screen content opened";

}  // namespace

Spending::Spending(Bot& bot) : bot(bot), aroundBefore(std::exchange(bot.aroundStep, nullptr)) {
    bot.CountLines(kRewardedAdOpened);
    adsBefore = bot.LinesCounted(kRewardedAdOpened);
    bot.aroundStep = [this](const std::function<void()>& step) {
        const int scene = engine::Scenes::ActiveIndex();
        aroundBefore ? aroundBefore(step) : step();
        Look(scene);
    };
}

Spending::~Spending() { bot.aroundStep = std::move(aroundBefore); }

int Spending::RewardedAds() const { return bot.LinesCounted(kRewardedAdOpened) - adsBefore; }

void Spending::ExpectNothingSpent() const {
    bot.ExpectEqual(RewardedAds(), 0, "the rewarded ads watched");
    bot.ExpectEqual(GemsSpent(), 0, "the gems spent");
}

void Spending::Look(int scene) {
    const auto mode = foundation::RunningMode::Current();
    // A scene that has only just been built has not read its balances yet, and a relaunch starts from the save.
    if (!mode || scene != engine::Scenes::ActiveIndex()) {
        gems.reset();
        return;
    }
    const int now = mode->Gems();
    if (gems && now < *gems) gemsSpent += *gems - now;
    gems = now;
}

}  // namespace playtest
