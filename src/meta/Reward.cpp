/*
 * Credits rewards to the running mode and shows them as flying icons. Present multiplies the
 * amounts before it picks the number of icons, so a doubled 30 cash flies as 60, with six icons.
 */
#include "meta/Reward.h"

#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/RunningMode.h"
#include "foundation/effects/FXManager.h"
#include "foundation/save/SharedSave.h"

namespace meta {
namespace {

using foundation::FXManager;

constexpr int kHandful = 6;

}  // namespace

// The batch lives until the function returns, so all the balance changes fall inside it. Without a
// current save the balances are still changed, just unbatched.
void Reward::Pay(int times) const {
    std::optional<foundation::SharedSave::Batch> batch;
    if (const auto save = foundation::SharedSave::Current()) batch.emplace(*save);
    foundation::RunningMode& mode = *foundation::RunningMode::Current();
    if (cash != 0) mode.AddMoney(cash * times);
    if (gems != 0) mode.AddGem(gems * times);
    if (coins != 0) mode.AddCoinUpgradeAbility(coins * times);
}

void FlyCash(int amount, int plenty) {
    // With `plenty` at 70, 45 cash sends four icons; 5 would round down to none, so it is raised
    // to one.
    if (amount > 0) FXManager::Instance()->SpawnManyCash(amount < plenty ? std::max(amount / 10, 1) : kHandful);
}

void FlyGems(int amount) {
    if (amount > 0) FXManager::Instance()->SpawnManyGem(amount <= 10 ? amount : kHandful);
}

void Present(const Reward& reward, int times, int plenty) {
    reward.Pay(times);
    FlyCash(reward.cash * times, plenty);
    FlyGems(reward.gems * times);
    foundation::PlaySfx(foundation::AudioTypeHash::Bonus);
}

}  // namespace meta
