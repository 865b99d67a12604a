#pragma once

#include "content/scenes/hotel/display/Display.h"

/// The hotel's panels that hand out currency. Each enters itself in the display's registry or among its popups.
namespace content::metascene {

using hotelscene::Display;

/// With the welcome back that leads to it.
void BuildPiggyBank(const Display& display);
void BuildLuckyWheel(const Display& display);

void BuildAdRewards(const Display& display);
void BuildPackageOffer(const Display& display, engine::Button& opener);
void BuildBagOffer(const Display& display);
/// The offers of gems and of coins, for a player who has run short.
void BuildShortageOffers(const Display& display);
void BuildDailyOffer(const Display& display, engine::Button& opener);

void BuildPackShop(const Display& display, engine::Button& opener);
/// Gems for cash, under a showcase of outfits.
void BuildExchange(const Display& display, engine::Button& opener);

}  // namespace content::metascene
