#pragma once

#include "playtest/Bot.h"

/// Dealing with the ad card as a player does.
namespace playtest {

/// Waits for a rewarded ad to come up, sits through it, and returns once its reward has been paid.
void WatchAd(Bot& bot);
/// Waits for an ad to come up, and closes it as soon as it lets itself be closed.
void CloseAd(Bot& bot);
/// Sits out the interstitial countdown and closes its ad, if either is on the screen. Says whether one was.
bool DismissInterstitial(Bot& bot);

}  // namespace playtest
