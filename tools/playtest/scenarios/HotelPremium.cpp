/*
 * Plays the paid ways to get on in a small hotel: a room design for gems, the rest of an upgrade
 * for gems, and a design for a rewarded ad. The steps run on one save and lean on each other: the
 * first two use up the gems exactly, so that the third starts with none and meets the offer for
 * too few gems. A restart then shows that both designs were saved and that they raise what guests
 * pay. The expected sums come from the game's own tables, so they follow a change of prices.
 */
#include "engine/storage/SaveFiles.h"
#include "foundation/player/Avatar.h"
#include "foundation/save/SaveGame.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ZoneProfile.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "playtest/Registry.h"
#include "playtest/Spending.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/HotelOpening.h"

namespace playtest {
namespace {

using namespace chores;
using namespace hotel;

constexpr int kFinishGems = 5;
// This and kSpecial serve both as places in a level's listRoom and as the values that a room saves
// in idInterior, so the two numberings must agree.
constexpr int kDeluxe = 1;
constexpr int kSpecial = 2;

const RoomProfile& SecondLevel() { return ZoneProfile::Load(0).Room(0).roomProfiles.at(2); }

/// The first zone with its rooms as they are bought, nobody at the desk, and cash that leaves 60 of the second upgrade
/// unpaid. The gems pay for one design and for finishing that upgrade.
void PrepareSave(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    const auto save = foundation::SaveGame::Instance();
    foundation::HotelJson& record = save->userJson.hotelList.at(0);
    for (auto& room : record.zones[0].rooms) {
        // The assignment replaces the whole entry, and fields that aren't named fall back to their
        // defaults. The sum for room 1 therefore has to be set after this loop.
        room = {.id = room.id, .level = 1, .isOpened = 1, .isUpgraded = room.id == 0 ? 1 : 0};
    }
    record.zones[0].rooms[1].purchareAmount = 60;
    record.lobbyJson.deskJson.receptionist.at(0) = {.purchareAmount = 150};
    record.cashAmount = SecondLevel().moneyToBuild;
    // With a design at 20 gems this gives 25: 20 go to the first room's design, and 5 are left for
    // finishing the second room.
    record.gemAmount = SecondLevel().listRoom[kDeluxe].gemChoose + kFinishGems;
    save->SaveGameUserHotel();
    // The record is saved and committed before the program is killed, so the second launch starts
    // from it.
    engine::SaveFiles::Get().Commit();
    bot.Kill();
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
}

void DesignForGems(Bot& bot) {
    WalkTo(bot, Room(0).upgradeRoom->Self());
    WaitUntilShown(bot, "DesignPicker");
    TapButton(bot, "Special/RoomImage");
    Picture(bot, "trying a design");
    bot.Expect(Room(0).Design().isAds, "the room shows the design that is tried");
    // A design on trial is shown but not yet chosen: the save holds kChoosing until one is paid
    // for.
    bot.ExpectEqual(Room(0).roomJsonProfile->idInterior, foundation::RoomJson::kChoosing,
                    "the design saved while another is tried");

    // Read before the tap, since the tap pays out the experience. Design() in the check below is
    // read after it, when it gives the bought design.
    const int exp = Game().collectedExp;
    TapButton(bot, "Deluxe/Gems");
    Picture(bot, "a design for gems");
    bot.ExpectEqual(Game().Gems(), kFinishGems, "the gems after the design");
    bot.ExpectEqual(Game().collectedExp, exp + Room(0).Design().exp, "the experience after the design");
}

void FinishForGems(Bot& bot) {
    WalkTo(bot, Room(1).upgradeRoom->Self());
    WaitUntilShown(bot, "Finish");
    Picture(bot, "finishing for gems");
    TapButton(bot, "Finish/Gems");
    bot.ExpectEqual(Game().Gems(), 0, "the gems after finishing");
    bot.ExpectEqual(Room(1).Level(), 2, "the level of the finished room");
    // The finished upgrade opens the picker for the second room, where DesignForAnAd goes on
    // without walking anywhere.
    WaitUntilShown(bot, "DesignPicker");
}

void DesignForAnAd(Bot& bot) {
    // The gems are at 0 here, so the same button that bought a design for the first room now
    // brings up the offer.
    TapButton(bot, "Deluxe/Gems");
    WaitUntilShown(bot, "GemOffer");
    Picture(bot, "too few gems");
    TapButton(bot, "GemOffer/Close");
    // Declining the offer leads on to the shop.
    Picture(bot, "the shop over the picker");
    TapButton(bot, "Exchange/Close");
    Picture(bot, "back at the picker");
    bot.Expect(foundation::Avatar::Current()->IsStopped(), "the picker still holds the avatar");
    bot.Expect(!IsShown("Settings"), "the picker still hides the side buttons");

    TapButton(bot, "Special/Ads");
    CloseAd(bot);
    bot.Expect(IsShown("DesignPicker"), "an ad that is cut short earns no design");
    TapButton(bot, "Special/Ads");
    WatchAd(bot);
    Picture(bot, "a design for an ad");
    bot.Expect(!foundation::Avatar::Current()->IsStopped() && IsShown("Settings"), "the game goes on");
}

void DesignsPayAfterARestart(Bot& bot) {
    bot.Kill();
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    bot.ExpectEqual(Room(0).roomJsonProfile->idInterior, kDeluxe, "the first room's design");
    bot.ExpectEqual(Room(1).roomJsonProfile->idInterior, kSpecial, "the second room's design");

    int taken = 0;
    for (const int design : {kDeluxe, kSpecial}) {
        const int factor = SecondLevel().listRoom[design].money;
        bot.Expect(factor > 1, "a design that is paid for earns more");
        // The desk's pile isn't emptied between the guests, so the sum runs on. With factors 2 and
        // 3 and a room that earns 10, the desk holds 20 and then 50.
        taken += factor * SecondLevel().moneyEarn;
        CheckIn(bot);
        bot.ExpectEqual(Desk().moneyCollector->SumMoney(), taken, "what the desk has taken");
    }
}

void Play(Bot& bot) {
    PrepareSave(bot);
    // The spending as the game shows it, by which hotel-complete shows that it spent nothing.
    const Spending spending(bot);
    DesignForGems(bot);
    FinishForGems(bot);
    DesignForAnAd(bot);
    bot.ExpectEqual(spending.GemsSpent(), SecondLevel().listRoom[kDeluxe].gemChoose + kFinishGems, "the gems spent");
    // DesignForAnAd opens two: the one it closes early and the one it watches to the end.
    bot.ExpectEqual(spending.RewardedAds(), 2, "the rewarded ads opened, the one cut short included");
    DesignsPayAfterARestart(bot);
}

const Register<Scenario> kHotelPremium("hotel-premium",
                                       {"Gems and ads finish a pad and buy designs, which pay more for good", Play});

}  // namespace
}  // namespace playtest
