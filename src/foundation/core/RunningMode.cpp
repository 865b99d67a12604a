/*
 * Routes broadcast rewards to the run state whose name space they carry, and keeps balances within
 * range.
 */
#include "foundation/core/RunningMode.h"

#include <algorithm>
#include <climits>

#include "foundation/core/Keys.h"

namespace foundation {

void RunningMode::ListenForRewards(engine::Component& self) {
    // The space is compared when the event arrives; a reward addressed to another name space is
    // ignored.
    bus::ListenWhileEnabled(keys::AddCashByNameSpace, &self, [this](const std::string& space, int amount) {
        if (space == NameSpace()) AddMoney(amount);
    });
    bus::ListenWhileEnabled(keys::AddGemByNameSpace, &self, [this](const std::string& space, int amount) {
        if (space == NameSpace()) AddGem(amount);
    });
}

void ChangeBalance(int& balance, int amount) {
    // The sum is taken in 64 bits, since an int could overflow before the clamp: INT_MAX plus 1
    // stays INT_MAX, and 30 minus 50 gives 0.
    balance = static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, 0, INT_MAX));
}

}  // namespace foundation
