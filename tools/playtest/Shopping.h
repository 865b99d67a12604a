#pragma once

#include <algorithm>

#include "playtest/Worker.h"

namespace playtest {

/// A worker who saves up for pads of type `Pad`, the cheapest first. Each mode's bot says which pads are on sale, how
/// one is paid and how to earn meanwhile, and makes its Shopper from ShoppingLoop.h, where its pads are complete.
template <class Pad>
class Shopper : public Worker {
public:
    /// The pads that take cash now.
    virtual foundation::Refs<Pad> PadsOnSale() const = 0;
    /// Works until the cheapest pad is paid, and returns that; empty when nothing is on sale any more.
    engine::Ref<Pad> BuyNext();

protected:
    struct Pace {
        /// Longer than the camera takes to show what a purchase has opened.
        float longestShow = 6;
        double giveUpSeconds = 900;
        /// Between two rounds with nothing to do.
        float idle = 1;
    };

    Shopper(Bot& bot, Pace pace) : Worker(bot), pace(pace) {}

    virtual int CashInHand() const = 0;
    /// Stands on it until it has taken what it will, and says whether it is paid.
    virtual bool Pay(Pad& pad) = 0;
    /// Earns toward `wanted` more cash (0 while no pad is on offer): collects some, or does a chore. Says whether
    /// there was anything to do.
    virtual bool Earn(int wanted) = 0;
    /// Whether an empty shop means that nothing is on sale any more, once any show of new pads is over. Until then
    /// the player goes on earning.
    virtual bool MayRunOut() const { return true; }

private:
    engine::Ref<Pad> Cheapest() const;

    Pace pace;
};

/// Of the piles, the one most worth the walk toward `wanted` more; empty unless that much is lying about in all.
template <class Pile, class Worth>
engine::Ref<Pile> PileFor(const foundation::Refs<Pile>& piles, int wanted, Worth worth) {
    int lying = 0;
    for (const auto& pile : piles) lying += worth(*pile);
    if (lying < wanted) return nullptr;
    return Best(piles, [&](const Pile& each) {
        return static_cast<float>(std::min(worth(each), wanted)) / (3 + DistanceTo(each));
    });
}

}  // namespace playtest
