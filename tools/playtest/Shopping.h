#pragma once

#include <algorithm>
#include <functional>

#include "playtest/Worker.h"

namespace playtest {

/// What the purchase loop asks of one mode: which pad to save up for, how to pay it, and how to earn meanwhile.
template <class Pad>
struct Shop {
    /// The pads that take cash now; the cheapest comes first.
    std::function<foundation::Refs<Pad>()> onSale;
    std::function<int()> cash;
    /// Stands on it until it has taken what it will, and says whether it is paid.
    std::function<bool(Pad&)> pay;
    /// Earns toward `wanted` more cash (0 while no pad is on offer): collects some, or does a chore. Says whether
    /// there was anything to do.
    std::function<bool(int wanted)> earn;
    /// Whether an empty shop means that nothing is on sale any more, once any show of new pads is over. Until then
    /// the player goes on earning.
    std::function<bool()> mayRunOut = [] { return true; };
    /// Longer than the camera takes to show what a purchase has opened.
    float longestShow = 6;
    double giveUpSeconds = 900;
    /// Between two rounds with nothing to do.
    float idle = 1;

    engine::Ref<Pad> Cheapest() const {
        const foundation::Refs<Pad> pads = onSale();
        const auto cheapest = std::ranges::min_element(pads, {}, [](const auto& pad) { return pad->PurchaseAmount(); });
        return cheapest == pads.end() ? nullptr : *cheapest;
    }
};

/// Works until the cheapest pad is paid, and returns that; empty when nothing is on sale any more.
template <class Pad>
engine::Ref<Pad> BuyNext(Worker& worker, Bot& bot, const Shop<Pad>& shop) {
    const double start = bot.Seconds();
    for (;;) {
        bot.Expect(bot.Seconds() - start < shop.giveUpSeconds, "there is a way to the next purchase");
        worker.ClearScreen();
        const engine::Ref<Pad> pad = shop.Cheapest();
        if (!pad && shop.mayRunOut()) {
            worker.Wait(shop.longestShow);
            if (!shop.Cheapest()) return nullptr;
            continue;
        }
        const int wanted = pad ? pad->PurchaseAmount() - shop.cash() : 0;
        if (pad && wanted <= 0) {
            if (shop.pay(*pad)) return pad;
            continue;
        }
        worker.Wait(shop.earn(wanted) ? 0.1f : shop.idle);
    }
}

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
