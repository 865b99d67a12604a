#include "playtest/Ads.h"

#include "foundation/services/AdCard.h"
#include "foundation/services/UIInterManager.h"
#include "playtest/Controls.h"

namespace playtest {
namespace {

using foundation::AdCard;

void WaitForCard(Bot& bot, bool shown) {
    bot.WaitUntil(
        shown ? "an ad is shown" : "the ad is over", [shown] { return AdCard::IsShowing() == shown; }, 6);
}

}  // namespace

void WatchAd(Bot& bot) {
    WaitForCard(bot, true);
    WaitForCard(bot, false);
    bot.Wait(0.2f);
}

void CloseAd(Bot& bot) {
    WaitForCard(bot, true);
    const auto close = AdCard::Instance()->closeButton;
    bot.WaitUntil(
        "the ad can be closed", [&] { return CanTap(*close); }, 2);
    TapButton(bot, close);
    WaitForCard(bot, false);
}

bool DismissInterstitial(Bot& bot) {
    const auto countdown = foundation::UIInterManager::Existing();
    if (!AdCard::IsShowing() && !(countdown && countdown->uiInter && countdown->uiInter->ActiveSelf())) return false;
    bot.Release();
    CloseAd(bot);
    return true;
}

}  // namespace playtest
