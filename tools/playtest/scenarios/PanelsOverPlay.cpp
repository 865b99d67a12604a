/*
 * Checks two rules about what may share the screen with a panel: the top bar is hidden while a
 * full-screen page is open, and neither the interstitial's countdown nor the ad itself appears
 * over an open panel. Play first puts gacha coins into a prepared save and relaunches, then runs
 * both checks in the same game. Each check closes the panels it opens, because the next one starts
 * from a bare screen.
 */
#include "engine/storage/SaveFiles.h"
#include "foundation/save/SharedSave.h"
#include "foundation/services/AdCard.h"
#include "foundation/services/UIInterManager.h"
#include "hotel/display/CanvasUiManager.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelSaves.h"
#include "playtest/Registry.h"
#include "playtest/scenarios/MetaPanels.h"

namespace playtest {
namespace {

using foundation::AdCard;
using foundation::UIInterManager;
using panels::Close;
using panels::Open;
using panels::Picture;

bool IsTopBarShown() { return hotel::CanvasUiManager::Instance()->uiTop->ActiveSelf(); }

bool IsCountingDown() { return UIInterManager::Instance()->uiInter->ActiveSelf(); }

/// The full-screen pages cover the display, so their openers put its top bar away and their red cross brings it back.
void HideTheTopBarBehindPages(Bot& bot) {
    // Only the first element spells out std::pair; the second takes its type from it. The top bar
    // is checked before, during and after each page, so a bar that stayed hidden after the first
    // page would fail ahead of the second.
    for (const auto& [opener, page] : {std::pair("Skins", "SkinShop"), {"Style/Gacha", "GachaHall"}}) {
        bot.Expect(IsTopBarShown(), fmt::format("the top bar before {}", page));
        Open(bot, opener);
        WaitUntilShown(bot, page);
        bot.Expect(!IsTopBarShown(), fmt::format("no top bar behind {}", page));
        bot.ExpectEqual(ReadText(bot, fmt::format("{}/Tickets", page)), std::to_string(panels::Purse().GachaTickets()),
                        fmt::format("the tickets on {}", page));
        Picture(bot, page);
        Close(bot, page);
        bot.Expect(IsTopBarShown(), fmt::format("the top bar after {}", page));
    }
}

/// Idles for as long as the countdown takes to come, and longer, without letting it.
void ExpectNoCountdown(Bot& bot, std::string_view behind) {
    const UIInterManager& countdown = *UIInterManager::Instance();
    // Adds the wait for the countdown to the countdown's own length, and the loop adds five
    // seconds more. If the two were 30 and 3 seconds, the watch would last 38.
    const float idle = countdown.timeToActivePopup + countdown.timeToCallInter;
    for (const double end = bot.Seconds() + idle + 5; bot.Seconds() < end;) {
        bot.Wait(1);
        bot.Expect(!IsCountingDown() && !AdCard::IsShowing(), fmt::format("no interstitial over {}", behind));
    }
}

/// An interstitial never comes over an open panel, however long it stays open; once none is, it comes as usual.
void KeepInterstitialsOffPanels(Bot& bot) {
    DismissInterstitial(bot);
    Open(bot, "Skins");
    WaitUntilShown(bot, "SkinShop");
    ExpectNoCountdown(bot, "the skin shop");
    Close(bot, "SkinShop");

    Open(bot, "Quests");
    WaitUntilShown(bot, "DailyQuests");
    ExpectNoCountdown(bot, "the daily quests");
    Close(bot, "DailyQuests");

    // Only the first of the two times counts here, because this wait ends when the countdown
    // appears and not when the ad does. The ad then gets ten seconds of its own.
    const float idle = UIInterManager::Instance()->timeToActivePopup;
    bot.WaitUntil("the countdown with no panel open", IsCountingDown, idle + 2);
    Picture(bot, "countdown", 0.5f);
    bot.WaitUntil(
        "the interstitial", [] { return AdCard::IsShowing(); }, 10);
    CloseAd(bot);
}

void Play(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    foundation::SharedSave& save = *foundation::SharedSave::Current();
    save.gachaJson.amountGachaCoin = 7;
    save.SaveGachaES();
    // The commit comes before the kill, so that the relaunched game finds the seven coins in its
    // save files and not just in the memory of the game that set them.
    engine::SaveFiles::Get().Commit();
    bot.Kill();
    bot.LaunchInto("Game");
    panels::Arrive(bot);
    HideTheTopBarBehindPages(bot);
    KeepInterstitialsOffPanels(bot);
}

const Register<Scenario> kPanelsOverPlay(
    "panels-over-play",
    {"The top bar makes way for the full-screen pages, and no interstitial comes over a panel", Play});

}  // namespace
}  // namespace playtest
