#pragma once

#include "foundation/core/RunningMode.h"
#include "foundation/player/Avatar.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"

/// The chapters of the scenario "meta-panels", and what they share.
namespace playtest::panels {

inline foundation::RunningMode& Purse() { return *foundation::RunningMode::Current(); }
inline bool IsHeld() { return foundation::Avatar::Current()->IsStopped(); }

/// Taps an opener, through its drawer if the path names one: "Gifts/Wheel".
void Open(Bot& bot, std::string_view opener);
/// Taps the panel's red cross, and waits until it has gone.
void Close(Bot& bot, const std::string& panel);
/// Fails unless the panel holds the avatar, frees it when it closes, and opens again looking the same.
void OpenTwice(Bot& bot, std::string_view opener, const std::string& panel);
void Picture(Bot& bot, std::string_view name, float after = 0.8f);
/// Waits for the hotel to open, and closes whatever has come up to greet the player.
void Arrive(Bot& bot);
/// Quits, lets that many seconds pass, and comes back.
void ComeBackAfter(Bot& bot, int seconds);

/// Fails unless `act` changes the balances by just these amounts.
void ExpectPaid(Bot& bot, std::string_view what, int cash, int gems, int coins, const std::function<void()>& act);
/// Taps a button that pays for an ad, and watches it.
void TapAndWatch(Bot& bot, std::string_view button);

void PlayQuests(Bot& bot);
void PlayRestaurantQuests(Bot& bot);
void PlayCalendars(Bot& bot);
void PlayPiggyBank(Bot& bot);
void PlayWheel(Bot& bot);
void PlayOffers(Bot& bot);

}  // namespace playtest::panels
