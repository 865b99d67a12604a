#pragma once

#include "playtest/Bot.h"

/// The later chapters of "hotel-opening", which go on from a hotel at level 3.
namespace playtest {

/// A milestone, once the camera and the panels have come to rest.
inline void Picture(Bot& bot, std::string_view name, float after = 1) {
    bot.Wait(after);
    bot.Milestone(name);
}

/// The compass, the drawers, the locked zone's message, money bags and speed items.
void TryTheExtras(Bot& bot);
/// The ticks of a payment, quitting in the middle of one, and the offer to finish.
void TryThePads(Bot& bot);

}  // namespace playtest
