/*
 * Buys the cheapest pad on sale, earning until the cash covers its price. The choice is made anew
 * each round, so a cheaper pad that opens meanwhile takes over.
 */
#pragma once

#include <algorithm>

#include "playtest/Shopping.h"

namespace playtest {

template <class Pad>
engine::Ref<Pad> Shopper<Pad>::Cheapest() const {
    const foundation::Refs<Pad> pads = PadsOnSale();
    const auto cheapest = std::ranges::min_element(pads, {}, [](const auto& pad) { return pad->PurchaseAmount(); });
    return cheapest == pads.end() ? nullptr : *cheapest;
}

template <class Pad>
engine::Ref<Pad> Shopper<Pad>::BuyNext() {
    const double start = bot.Seconds();
    for (;;) {
        bot.Expect(bot.Seconds() - start < pace.giveUpSeconds, "there is a way to the next purchase");
        ClearScreen();
        const engine::Ref<Pad> pad = Cheapest();
        if (!pad && MayRunOut()) {
            // Looks again after the wait, as pads may appear while a show is running.
            Wait(pace.longestShow);
            if (!Cheapest()) return nullptr;
            continue;
        }
        // At a price of 100 with 70 in hand, 30 is wanted.
        const int wanted = pad ? pad->PurchaseAmount() - CashInHand() : 0;
        if (pad && wanted <= 0) {
            if (Pay(*pad)) return pad;
            continue;
        }
        Wait(Earn(wanted) ? 0.1f : pace.idle);
    }
}

}  // namespace playtest
