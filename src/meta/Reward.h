#pragma once

namespace meta {

/// What a gift, an offer or a prize holds.
struct Reward {
    int cash = 0;
    int gems = 0;
    int coins = 0;

    /// Adds it to the running mode's balances, in one write of the user record.
    void Pay(int times = 1) const;
};

inline constexpr int kPlentyOfCash = 70;

/// Send a reward's icons flying into the display's counter: one for every ten below `plenty`, and six from there on.
void FlyCash(int amount, int plenty = kPlentyOfCash);
/// One for each, and six above ten.
void FlyGems(int amount);

/// `Pay`, with flying icons and a chime.
void Present(const Reward& reward, int times = 1, int plenty = kPlentyOfCash);

}  // namespace meta
