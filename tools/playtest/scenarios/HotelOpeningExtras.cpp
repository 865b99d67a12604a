#include <algorithm>

#include "engine/storage/SaveFiles.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/save/SaveGame.h"
#include "hotel/lobby/ItemPicker.h"
#include "hotel/lobby/ItemsManager.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"
#include "meta/offers/AdOffers.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/HotelOpening.h"

namespace playtest {
namespace {

using namespace chores;
using namespace hotel;

ZoneBuyPoint& PadOfZone(int id) {
    return **std::ranges::find(FirstZone().buyPoints, id, [](const auto& pad) { return pad->zoneCtrl->id; });
}

void UseTheCompass(Bot& bot) {
    const auto camera = foundation::CameraFollow::Instance();
    TapButton(bot, "Compass");
    Picture(bot, "the compass finds a pad", 0.6f);
    const Pad* shown = camera->camTarget->Get<Pad>();
    bot.Expect(shown && shown->IsOnSale(), "the compass shows a pad that is on sale");
    bot.WaitUntil(
        "the camera is back", [&] { return camera->camTarget.Get() == &Avatar(bot); }, 3);
}

void OpenADrawer(Bot& bot) {
    TapButton(bot, "Gifts");
    Picture(bot, "the drawer of gifts", 0.5f);
    bot.Expect(CanTap("Gifts/Wheel"), "the drawer holds the wheel");
    TapButton(bot, "Gifts");
    WaitUntilHidden(bot, "Gifts/Wheel", 1);
}

void VisitALockedZone(Bot& bot) {
    GoTo(bot, PadOfZone(2).Self());
    WaitUntilShown(bot, "LockedZone");
    Picture(bot, "a locked zone");
    bot.ExpectEqual(ReadText(bot, "LockedZone/Level"), "Require Level 6", "the level asked for");
    WalkTo(bot, FirstZone().Position());
    bot.Expect(!IsShown("LockedZone"), "the message goes with the player");
}

void TakeAMoneyBag(Bot& bot) {
    const auto lobby = LobbyManager::Instance();
    bot.WaitUntil("the last bag has gone", [&] { return !lobby->Bag(); });
    bot.WaitUntil(
        "a money bag turns up", [&] { return static_cast<bool>(lobby->Bag()); }, 90);
    WalkTo(bot, *lobby->Bag());
    TapButton(bot, "BagOffer/Close");
    bot.Expect(!lobby->Bag(), "a declined bag is gone");
    const float pause = bot.WaitUntil("the next bag turns up", [&] { return static_cast<bool>(lobby->Bag()); });
    bot.ExpectNear(pause, 5, 0.2, "the wait for a bag after a declined one");
    Picture(bot, "a money bag");
    WalkTo(bot, *lobby->Bag());
    WaitUntilShown(bot, "BagOffer");
    Picture(bot, "the money bag's offer");
    const int cash = Game().Cash();
    TapButton(bot, "BagOffer/Ads");
    WatchAd(bot);
    bot.ExpectEqual(Game().Cash(), cash + Game().CurrentExpProfile().cashAdsRW, "the cash with the bag's");
    bot.Expect(!lobby->Bag(), "the bag is gone");

    bot.WaitUntil(
        "another money bag turns up", [&] { return static_cast<bool>(lobby->Bag()); }, 90);
    WalkTo(bot, *lobby->Bag());
    WaitUntilShown(bot, "BagOffer");
    const int gems = Game().Gems();
    TapButton(bot, "BagOffer/Gems");
    Picture(bot, "a money bag bought with gems");
    bot.ExpectEqual(Game().Gems(), gems - meta::UIBonusCashManager::kGemPrice, "the gems after the bag");
    bot.Expect(!lobby->Bag(), "the bag bought with gems is gone");
}

void RideEveryItem(Bot& bot) {
    const auto avatar = foundation::Avatar::Current();
    const float onFoot = avatar->speed;
    auto items = engine::FindAll<ItemPicker>();
    std::erase_if(items, [](const auto& item) { return item->idItem < 0; });
    bot.ExpectEqual(items.size(), 3u, "the number of speed items");
    for (const auto& item : items) {
        WalkTo(bot, item->Self());
        WaitUntilShown(bot, "ItemOffer");
        const std::string name = ReadText(bot, "ItemOffer/Name");
        Picture(bot, "the offer of the " + name);
        TapButton(bot, "ItemOffer/Ads");
        WatchAd(bot);
        Picture(bot, "riding the " + name);
        bot.ExpectNear(avatar->speed, onFoot * 1.5, 0.01, "the speed on a ride");
        bot.Expect(IsShown("ItemTimer/Countdown"), "the ride is counted down");
    }
    while (ItemsManager::Instance()->IsItemInUse()) {
        DismissInterstitial(bot);
        bot.Wait(1);
    }
    bot.ExpectNear(avatar->speed, onFoot, 0.01, "the speed after the ride");
    bot.Expect(!IsShown("ItemTimer/Countdown"), "the countdown is gone");
}

/// Starts again from the present save, but with this cash and this much left to pay for zone 1, and stands on its pad.
Pad& StandOnPad(Bot& bot, int cash, int price) {
    foundation::SaveGame::Instance()->SaveCash(0, cash);
    foundation::SaveGame::Instance()->SavePurchaseAmountZone(0, 1, price);
    engine::SaveFiles::Get().Commit();
    bot.Kill();
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    WalkTo(bot, PadOfZone(1).Self());
    return PadOfZone(1);
}

}  // namespace

void TryTheExtras(Bot& bot) {
    bot.Restart();
    WaitUntilHidden(bot, "Opening");
    UseTheCompass(bot);
    OpenADrawer(bot);
    VisitALockedZone(bot);
    TakeAMoneyBag(bot);
    RideEveryItem(bot);
}

void TryThePads(Bot& bot) {
    const Pad& interrupted = StandOnPad(bot, 500, 300);
    bot.WaitUntil("half is paid", [&] { return interrupted.PurchaseAmount() <= 150; });
    bot.Milestone("paying");
    const int left = interrupted.PurchaseAmount();
    bot.Kill();
    bot.LaunchInto("Game");
    bot.ExpectEqual(PadOfZone(1).PurchaseAmount(), left, "the price left after a crash");
    bot.ExpectEqual(Game().Cash(), 200 + left, "the cash after a crash");

    for (const int price : {49, 101}) {
        StandOnPad(bot, 0, price);
        bot.Wait(1);
        bot.Expect(!IsShown("Finish"), fmt::format("there is no offer to finish {}", price));
    }
    StandOnPad(bot, 10, 110);
    WaitUntilShown(bot, "Finish");
    Picture(bot, "the offer to finish");
    TapButton(bot, "Finish/Close");

    for (const auto& [price, ticks] : {std::pair(49, 10), std::pair(800, 32)}) {
        // One short of the price, so that the zone stays on sale.
        const Pad& pad = StandOnPad(bot, price - 1, price);
        int counted = 0;
        for (int last = price; last > 1; last = pad.PurchaseAmount(), ++counted) {
            bot.WaitUntil(
                "the pad ticks", [&] { return pad.PurchaseAmount() != last; }, 1);
        }
        bot.ExpectEqual(counted, ticks, fmt::format("the ticks that {} takes", price));
    }

    StandOnPad(bot, 0, 50);
    TapButton(bot, "Finish/Ads");
    WatchAd(bot);
    Picture(bot, "the next zone opens");
    bot.Expect(PadOfZone(1).IsOwned(), "the ad has finished the pad");
}

}  // namespace playtest
