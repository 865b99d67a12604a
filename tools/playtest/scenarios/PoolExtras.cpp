/*
 * Drives the pool as a player would, through its pads, offers, thieves, pipes and annex, and
 * checks cash, stars, gems, models and the camera along the way. Play runs the parts in order on
 * one prepared save, so what one part buys or hires is still there for the next. Describe then
 * turns the lasting state into text, which must read the same after a restart. Running out of cash
 * needs a save of its own and comes last. The parts that hook into bot.aroundStep clear it before
 * they return, because the hook refers to their locals.
 */
#include "engine/audio/Audio.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "foundation/audio/Switches.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/player/PlayerController.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/PoolSaves.h"
#include "playtest/Registry.h"
#include "playtest/SpaKeeper.h"
#include "playtest/Walk.h"
#include "pool/annex/RoomController.h"
#include "pool/annex/UpgradePoint.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Cleaner.h"
#include "pool/cleaning/Pipes.h"
#include "pool/display/Panels.h"
#include "pool/display/TourButtons.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/items/Items.h"
#include "pool/pads/PadOwners.h"
#include "pool/pads/StageController.h"
#include "pool/pads/UpgradePoolBed.h"
#include "pool/state/GameManager.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"

namespace playtest {
namespace {

using namespace pool;
using foundation::PlayerController;

constexpr auto kEverywhere = engine::Search::IncludeInactive;

// Fetched anew at each call, so no reference is kept across a restart. The instance is
// dereferenced unchecked, so call this only while the pool is loaded.
GameManager& Game() { return *GameManager::Instance(); }

void Enter(Bot& bot) {
    bot.LaunchInto("Pool");
    WaitUntilHidden(bot, "Loading");
}

// The wait comes before the milestone, to give the change just made time to show.
void Picture(Bot& bot, std::string_view name, float after = 0.7f) {
    bot.Wait(after);
    bot.Milestone(name);
}

// Takes the last sunbed pad in the order of the search, inactive ones included; no prices are
// compared. The price check at the start of PayTickByTick would show that this order has changed.
Pad& DearestSunbed() { return *engine::FindAll<BuyPointPoolBed>(kEverywhere).back()->buyPoint; }

void PayTickByTick(Bot& bot) {
    Pad& pad = DearestSunbed();
    bot.ExpectEqual(pad.purchaseAmountText->Value(), "1,0k", "the price on the pad");
    const int cash = Game().Cash();
    int ticks = 0;
    // Counts the steps in which the price changes, by reading it on either side of each step. A
    // step that takes nothing adds 0.
    bot.aroundStep = [&](const auto& step) {
        const int before = pad.PurchaseAmount();
        step();
        ticks += pad.PurchaseAmount() != before;
    };
    WalkTo(bot, pad.Self());
    // A finger on the screen must hold up the payment. The amount is read right after the press
    // and again a second later, and the two must agree before the finger is lifted.
    bot.Press({270, 400});
    const int left = pad.PurchaseAmount();
    Picture(bot, "a finger on the screen", 1);
    bot.ExpectEqual(pad.PurchaseAmount(), left, "the price while the screen is touched");
    bot.Release();
    Picture(bot, "paying", 0.5f);
    bot.WaitUntil("the pad is paid", [&] { return !pad.IsRunning(); });
    bot.aroundStep = {};
    bot.ExpectEqual(ticks, 144, "the ticks");
    // The label shortens the price: the pad that reads 1,0k takes 1010, so the cash is checked
    // against the exact sum.
    bot.ExpectEqual(cash - Game().Cash(), 1010, "the cash taken");
    Picture(bot, "a new sunbed");
    bot.Wait(4);
}

void LeaveMidTour(Bot& bot) {
    // Looks the reception's pad up at each call, because it is needed both before and after the
    // restart, and pads found earlier belong to the scene that was left.
    const auto nextPads = [&] { return bot.See<BuyPointReceptionPool>()->buyPoint->unlockBuyPoints; };
    SpaKeeper(bot).Pay(*bot.See<BuyPointReceptionPool>()->buyPoint);
    Picture(bot, "the tour shows the next pad", 1.7f);
    // The first pad shown and the last still hidden means that the tour is between the two.
    // Quitting proves something only in that state: after the restart every one of these pads must
    // be there.
    bot.Expect(nextPads().front()->ActiveSelf() && !nextPads().back()->ActiveSelf(), "the tour is under way");
    bot.Quit();
    Enter(bot);
    for (const auto& pad : nextPads()) bot.Expect(pad->ActiveSelf(), pad->Path() + " is there");

    TapButton(bot, "Compass");
    bot.Wait(0.5f);
    const auto camera = foundation::CameraFollow::Instance();
    // While the compass is at work the camera's target carries a Pad and the button can't be
    // tapped, so the button coming back is the sign that the camera's trip is over.
    bot.Expect(camera->camTarget->Get<Pad>() && !CanTap("Compass"), "the compass shows a pad");
    bot.WaitUntil("the compass is done", [] { return CanTap("Compass"); });
    bot.Expect(camera->camTarget.Get() == &Avatar(bot), "the camera is back");
}

void UpgradeASunbed(Bot& bot) {
    const auto upgrade = engine::Find<UpgradePoolBed>();
    SpaKeeper(bot).Pay(*upgrade->upgradePoint);
    TapButton(bot, "SunbedPicker/Card2");
    Picture(bot, "the sunbed picker");
    // Read before Get is tapped, so the comparison below covers both the pick and the 1.5 seconds
    // spent on the next upgrade's pad. Neither may take cash.
    const int cash = Game().Cash();
    TapButton(bot, "SunbedPicker/Get");
    Picture(bot, "an upgraded sunbed", 1.5f);
    // Card2 goes with index 2 of idLevels.
    bot.ExpectEqual(upgrade->seat->IdComponent(), upgrade->offer.idLevels[2], "the model");
    bot.ExpectEqual(Game().Cash(), cash, "the cash, with the next upgrade's pad underfoot");
}

void HireByAd(Bot& bot) {
    const auto twin = bot.See<BuyPointCleanerAds>();
    // Without this, finding a cleaner after the ad would prove nothing.
    bot.Expect(!engine::Find<CleanController>(), "there is no cleaner yet");
    SpaKeeper(bot).GoTo(twin->buyPoint->Self());
    Picture(bot, "an ad pad fills", 0.3f);
    WatchAd(bot);
    Picture(bot, "a cleaner");
    bot.Expect(engine::Find<CleanController>(), "the ad has hired a cleaner");
    for (const auto& paid : engine::FindAll<BuyPointBaseCleaner>()) {
        // Reads as an implication: a paid pad with the same opened value as the ad pad must have
        // stopped, while pads with other values may go on selling.
        bot.Expect(paid->opened != twin->opened || !paid->buyPoint->IsRunning(), "its paid twin is gone");
    }
}

void ChangeTheMusic(Bot& bot) {
    const auto pad = bot.See<StageController>()->buyPointChangeMusic;
    SpaKeeper(bot).GoTo(pad->Self());
    // The first audible sound stands for the music, so something must be playing here. It is kept
    // as a string, to be looked for among the sounds after the ad.
    const std::string before = engine::Audio::Audible().front();
    WatchAd(bot);
    Picture(bot, "the stage");
    bot.Expect(std::ranges::count(engine::Audio::Audible(), before) == 0 && !pad->IsRunning(), "the music has changed");
}

void Ride(Bot& bot) {
    SpaKeeper keeper(bot);
    const auto items = ItemAdsManager::Instance();
    // A walk can end without an offer, so the loop looks for a pickup again until the popup is on
    // the screen. The few steps after each walk let it appear once isPopupOpen is set.
    while (!IsShown("ItemOffer")) {
        keeper.WaitUntil("a pickup lies about", [&] { return static_cast<bool>(items->Spawned()); });
        keeper.GoTo(*items->Spawned(), [&] { return items->isPopupOpen; });
        bot.Step(3);
    }
    Picture(bot, "an item on offer");
    const auto shown = engine::Find<UIItem>()->meshRenderer;
    bot.Expect(shown->IsRunning() && shown->model == items->Spawned()->Require<ItemDetector>().meshItem,
               "the offer shows the ride's own model");
    TapButton(bot, "ItemOffer/Ads");
    WatchAd(bot);

    const auto avatar = PlayerController::Instance();
    const ItemAdsSO& item = items->ItemInUse()->itemAdsSo;
    const double start = engine::Time::Now();
    bot.Swipe({270, 400}, {300, 370}, 0.3f);
    bot.Milestone("riding");
    bot.Expect(avatar->speed == item.speed && avatar->idItemUsed == item.idItem && IsShown("ItemClock"),
               "the avatar rides");
    TapButton(bot, "SpeedUp");
    keeper.WaitUntil("the clock runs out", [] { return !IsShown("ItemClock"); });
    // Measured on the engine's clock from just before the swipe, with a tolerance of 1, although
    // SpeedUp is tapped in the middle of the ride.
    bot.ExpectNear(engine::Time::Now() - start, item.timeUsing, 1, "the ride's length");
    bot.Expect(avatar->speed == 5.5f && avatar->idItemUsed == PlayerController::kNoItem, "the avatar walks again");
    keeper.Wait(0.5f);
    TapButton(bot, "SpeedDown");
    bot.ExpectEqual(engine::Time::Scale(), 1.0f, "the game's speed");
}

// Earns gems in two ways, from peepers and from a mended pipe, and keeps one expected count
// through both and on into the hotel.
void EarnGems(Bot& bot) {
    SpaKeeper keeper(bot);
    const auto baths = MudBathManager::Instance();
    const auto& peepers = SneakerSpawner::Instance()->sneakerList;
    // Goes on until a couple queues, a peeper is about and a bath is free, all at the same time.
    // The free bath matters: with none, the couple would have to wait anyway, and the later check
    // that the peeper holds up the queue would prove nothing.
    while (baths->waitCouples.empty() || peepers.empty() || !FirstThat(baths->mudBath, &MudBath::IsAvailable)) {
        bot.Expect(bot.Seconds() < 1500, "a peeper comes while a guest wants a mud bath");
        // The chain of || stops at the first job that succeeds, so a pass does one job at most:
        // dirty seats come first, then dirty baths, then towels.
        keeper.Clean(LongestDirty(PoolManager::Instance()->seats)) || keeper.Clean(LongestDirty(baths->mudBath)) ||
            keeper.BringTowels();
        keeper.Wait(1);
    }
    const auto waiting = baths->waitCouples.front();
    keeper.Wait(15);
    TapButton(bot, "Sneaker");
    // The button swells at the tap, and goes back to its size.
    const Object& alarm = engine::Find<SneakerButton>()->button->Self();
    bot.Step(4);
    bot.Expect(alarm.LocalScale().x > 1.05f, "the alarm swells");
    bot.Wait(0.5f);
    bot.ExpectEqual(alarm.LocalScale().x, 1.0f, "the alarm's size afterwards");
    Picture(bot, "a peeper", 1.1f);
    bot.Expect(baths->waitCouples.front() == waiting, "the peeper holds up the queue");

    int gems = Game().Gems();
    // ChasePeeper is the loop's condition, so the body runs once after each catch, and each catch
    // must be worth exactly one gem. From 4 gems, the first catch must show 5 and the second 6.
    for (; keeper.ChasePeeper(); bot.Step()) bot.ExpectEqual(Game().Gems(), ++gems, "the gems after a catch");
    bot.Step(2);
    bot.Expect(std::ranges::count(baths->waitCouples, waiting) == 0, "the queue moves again");

    const auto& pipes = bot.See<PipelineManager>()->listPipes;
    while (!LongestDirty(pipes)) keeper.Wait(1);
    const auto pipe = FirstThat(pipes, &Soilable::IsDirty);
    keeper.Wait(1);
    TapButton(bot, "BrokenPipe");
    Picture(bot, "a leak", 1.1f);
    keeper.Clean(pipe);
    Picture(bot, "a gem from the pipe");
    // The gem is fetched on foot: the keeper walks to the pipe's gemManager before the count is
    // compared.
    keeper.GoTo(pipe->gemManager->Self());
    bot.ExpectEqual(Game().Gems(), ++gems, "the gems after mending a pipe");

    // The count must be the same in the other scene, where it is read off the screen. The pool is
    // entered again afterwards, because the next part starts there.
    bot.Quit();
    bot.LaunchInto("Game");
    bot.ExpectEqual(ReadText(bot, "UITop/Gems"), std::to_string(gems), "the gems in the hotel");
    bot.Quit();
    Enter(bot);
}

void UpgradeARoom(Bot& bot) {
    SpaKeeper keeper(bot);
    // Inactive rooms are included, since the annex is paid for only after this search.
    const auto rooms = engine::FindAll<RoomController>(kEverywhere);
    const auto room = rooms.at(0);
    keeper.Pay(*bot.See<ZoneController>()->buyPoint);
    keeper.Wait(6);
    // The second room is bought before the first, because its upgrade pad is the one that the
    // camera has to visit when the first room is upgraded.
    keeper.Pay(*rooms.at(1)->buyPoint);
    keeper.Wait(3);
    keeper.Pay(*room->buyPoint);
    Picture(bot, "a room in the annex", 2);

    // Each upgrade ends with a look at the next room's pad.
    const auto pad = FindPart<UpgradePoint>(*room);
    const auto next = FindPart<UpgradePoint>(*rooms.at(1));
    int looks = 0;
    // Counts arrivals, not steps: a look adds 1 only in the step that turns the camera to the pad.
    // Resting there for 50 steps still counts as one look.
    bot.aroundStep = [&](const auto& step) {
        const bool before = foundation::CameraFollow::Instance()->camTarget == next->Self();
        step();
        looks += !before && foundation::CameraFollow::Instance()->camTarget == next->Self();
    };
    keeper.Pay(*pad);
    Picture(bot, "its first upgrade", 0.6f);
    bot.Expect(Game().collectedStar == 3 && Game().level == 1 && room->LevelId() == "1",
               "it earns 3 stars and a level");
    keeper.WaitUntil("the pad is back", [&] { return pad->IsRunning(); });
    bot.ExpectEqual(looks, 1, "the looks at the other room's pad after the first upgrade");
    keeper.Pay(*pad);
    TapButton(bot, "RoomPicker/Card1");
    Picture(bot, "the design picker", 1.2f);
    TapButton(bot, "RoomPicker/Get");
    keeper.WaitUntil("the camera visits the other room's pad",
                     [&] { return foundation::CameraFollow::Instance()->camTarget == next->Self(); });
    Picture(bot, "the tour after the pick", 0.5f);
    keeper.WaitUntil("the pad is back", [&] { return pad->IsRunning(); });
    Picture(bot, "its second upgrade", 0.5f);
    // The first upgrade's 3 stars and the second's 5 make the 8 that the star bar must show out of
    // 12.
    bot.Expect(Game().collectedStar == 8 && Game().level == 2 && room->LevelId() == "21", "it earns 5 more");
    bot.ExpectEqual(ReadText(bot, "UITop/Stars"), "8/12", "the star bar");
    bot.aroundStep = {};
    bot.ExpectEqual(looks, 2, "the looks at the other room's pad after the pick");
}

void RunOutOfCash(Bot& bot) {
    const auto price = [&] { return bot.See<ReceptionUnlock>()->buyPoint->PurchaseAmount(); };
    const int full = price();
    bot.Expect(!SpaKeeper(bot).Pay(*bot.See<ReceptionUnlock>()->buyPoint), "the cash runs out");
    const int left = price();
    WaitUntilShown(bot, "NotEnough");
    Picture(bot, "out of cash");
    // The offer is the price left plus 200: with 150 still to pay, it must read +350.
    bot.ExpectEqual(ReadText(bot, "NotEnough/Amount"), fmt::format("+{}", left + 200), "the offer");
    TapButton(bot, "NotEnough/Close");
    bot.Wait(1);
    // The bot doesn't walk off the pad after closing the offer, so a further second without the
    // popup shows that it isn't repeated.
    bot.Expect(!IsShown("NotEnough") && left < full, "the offer is made once, on a half-paid pad");

    TapButton(bot, "Settings");
    TapButton(bot, "SettingsPopup/Music");
    Picture(bot, "settings");
    bot.Quit();
    Enter(bot);
    bot.ExpectEqual(price(), left, "the price left after a restart");
    bot.Expect(engine::Audio::Audible().empty(), "the music stays off");

    // After the restart the offer may come again, and the walk ends as soon as it shows.
    SpaKeeper(bot).GoTo(bot.See<ReceptionUnlock>()->buyPoint->Self(), [] { return IsShown("NotEnough"); });
    TapButton(bot, "NotEnough/Ads");
    WatchAd(bot);
    bot.WaitUntil("the ad's cash pays the pad", [&] { return bot.See<ReceptionUnlock>()->IsUnlocked(); });
}

/// All that a restart must bring back.
std::string Describe(Bot& bot) {
    // Seats and pads are written in the order in which they are found, so a restart has to bring
    // back that order too.
    std::string text =
        fmt::format("{} cash, {} stars, level {}, models", Game().Cash(), Game().collectedStar, Game().level);
    for (const auto& seat : PoolManager::Instance()->seats) text += fmt::format(" {}", seat->IdComponent());
    for (const auto& pad : SpaKeeper(bot).PadsOnSale())
        text += fmt::format("\n{} {}", pad->Self().Path(), pad->PurchaseAmount());
    return text + "\n" + bot.See<RoomController>()->LevelId();
}

void Play(Bot& bot) {
    PreparePool(bot,
                {{"MoneyPool", 3000}, {"PoolBedBuyPoint5", 1}, {"CleanerBuyPoint0", 1}, {"CleanerPoolBuyPoint0", 1}});
    Enter(bot);
    PayTickByTick(bot);
    LeaveMidTour(bot);
    UpgradeASunbed(bot);
    UpgradeARoom(bot);
    ChangeTheMusic(bot);
    Ride(bot);
    EarnGems(bot);
    HireByAd(bot);

    const std::string before = Describe(bot);
    bot.Quit();
    Enter(bot);
    bot.ExpectEqual(Describe(bot), before, "the pool after a restart");
    // Describe says nothing of the cleaner, so it is looked for separately.
    bot.Expect(engine::Find<CleanController>(), "the cleaner is still hired");

    // The cash has to be less than the reception's price, or Pay would succeed and no offer would
    // come.
    PreparePool(bot, {{"MoneyPool", 100}});
    Enter(bot);
    RunOutOfCash(bot);
}

// Nothing here calls Play directly: constructing this constant hands it to the registry under the
// scenario's name.
const Register<Scenario> kPoolExtras("pool-extras",
                                     {"The pool's pads, offers, thieves, pipes and annex, and what a restart keeps",
                                      Play});

}  // namespace

}  // namespace playtest
