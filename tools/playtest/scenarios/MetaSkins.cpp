/*
 * Plays one long story about looks and abilities: skins are unlocked, fused and worn, the gacha is
 * drawn, clothes and a pet are put on, and both ability ladders are climbed, first in the hotel
 * and then in the other modes. Prepare writes a save whose balances are chosen to sit just beside
 * a limit, and the chapters run by Play spend from it in a fixed order. Each leaves gems, tickets,
 * coins or a worn skin that later ones count on, so a changed step can upset sums further down.
 * Restarts in between show what is really kept.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/player/PlayerController.h"
#include "foundation/save/SharedSave.h"
#include "hotel/cash/Money.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/toilets/RollStack.h"
#include "meta/outfits/SkinCosplayManager.h"
#include "meta/pets/PetManager.h"
#include "meta/skins/RawImageModelManager.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "playtest/Registry.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/Traveller.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/MetaPanels.h"

namespace playtest {
namespace {

using chores::Game;
using foundation::PlayerController;
using foundation::SharedSave;
using panels::Close;
using panels::IsHeld;
using panels::Open;
using panels::Picture;

// These ids serve both as the index into listSkins and as the number in the shop's button names,
// so kPanda is also the skin behind Skin5/Lock.
constexpr int kChef = 1;
constexpr int kPirate = 2;
constexpr int kPanda = 5;
constexpr int kMajesty = 9;

/// A young hotel, one gem short of a skin, with a draw left before a special one and five spare chefs.
void Prepare(Bot& bot) {
    // The hotel is launched once so that there is a loaded save to edit in place.
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    SharedSave& save = *SharedSave::Current();
    // One gem short of the 50 that the skin in UnlockSkins costs. The same 49 later pay for a draw
    // in FuseAndDraw.
    save.userJson.hotelList[0].gemAmount = 49;
    save.userJson.coinUpgradeAbility = 23;
    save.userJson.listSkins[kChef] = {.id = kChef, .isUnlock = 1, .amountSkin = 5};
    // Each room keeps its id and gets a fresh record, so whatever else the built hotel had stored
    // for it falls back to the defaults.
    for (auto& room : save.userJson.hotelList[0].zones[0].rooms) room = {.id = room.id, .level = 1, .isOpened = 1};
    // With 79 draws counted, the next one is the eightieth, which must be special.
    save.gachaJson.listGachaProfileJsons = {{.id = 0, .amountInsurance = 79}};
    save.SaveGameUserHotel();
    save.SaveGachaES();
    // The edits have to be committed before the game is killed, or the next launch might not find
    // them.
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

void Arrive(Bot& bot) {
    bot.LaunchInto("Game");
    // The qualified name is needed: a plain Arrive would be this function calling itself without
    // end.
    panels::Arrive(bot);
}

void Restart(Bot& bot) {
    bot.Kill();
    Arrive(bot);
}

void ExpectText(Bot& bot, std::string_view path, std::string_view text) {
    bot.ExpectEqual(ReadText(bot, path), text, path);
}

void OpenEveryPanelTwice(Bot& bot) {
    for (const auto& [opener, panel] : {std::pair("Skins", "SkinShop"),
                                        {"Abilities", "Boosts"},
                                        {"Style/Gacha", "GachaHall"},
                                        {"Style/Outfit", "Characters"},
                                        {"Style/Pets", "Pets"}}) {
        panels::OpenTwice(bot, opener, panel);
    }
}

void UnlockSkins(Bot& bot) {
    Open(bot, "Skins");
    // Goes through ids 3 to 11. Skins 0 to 2 get their turn in later steps.
    for (int id = 3; id < 12; ++id) {
        TapButton(bot, fmt::format("Skin{}", id));
        Picture(bot, fmt::format("skin-{}", id), 0.4f);
    }
    const engine::Object& figure = WaitUntilShown(bot, "Preview/Figure");
    // The fuse button merely marks where the drag ends. It isn't tapped, and the check asks only
    // that the figure's front has come to point toward -z.
    bot.Swipe(PixelOf(figure), PixelOf(WaitUntilShown(bot, "Detail/Fuse")), 0.3f);
    bot.Expect(figure.Require<meta::RawImageModelManager>().turntable->Forward().z < 0,
               "a drag turns the figure round");

    TapButton(bot, fmt::format("Skin{}", kPanda));
    ExpectText(bot, "Unlock0", "<gem>-50");
    TapButton(bot, "Unlock0");
    // Both halves matter: a refused purchase must neither take the gems nor open the lock.
    bot.Expect(Game().Gems() == 49 && IsShown("Skin5/Lock"), "49 gems don't buy a skin of 50");

    // The restart comes before each look at the button, so the counts 0/3, 1/3 and 2/3 must come
    // from the save and not from memory.
    for (int watched = 0; watched < 3; ++watched) {
        Restart(bot);
        Open(bot, "Skins");
        TapButton(bot, fmt::format("Skin{}", kPirate));
        ExpectText(bot, "Unlock0", fmt::format("<ad>{}/3", watched));
        TapButton(bot, "Unlock0");
        WatchAd(bot);
    }
    bot.Expect(!IsShown("Skin2/Lock"), "the third ad unlocks the skin, whatever restarts lay between");
    Picture(bot, "skin-unlocked");
    // Unlocking alone doesn't dress the avatar. That takes the tap on Select below.
    ExpectWorn(bot, 0);

    TapButton(bot, "SkinShop/Select");
    TapButton(bot, "SkinShop/Upgrade");
    WatchAd(bot);
    Picture(bot, "skin-upgraded", 3);
    Close(bot, "SkinShop");
    Restart(bot);
    ExpectWorn(bot, kPirate);
    std::ifstream file(bot.DataDir() + "/Analytics.log");
    // Reads the whole log into one string. If the file can't be opened the string is empty, and
    // the first event already fails.
    const std::string events(std::istreambuf_iterator<char>(file), {});
    for (const char* event : {"unlock_skin", "skin_unlock_2", "select_skin"}) {
        bot.Expect(events.find(event) != events.npos, fmt::format("{} is reported", event));
    }
    // Checked after the restart, so the upgrade as well as the choice of skin has been kept.
    bot.Expect(PlayerController::Instance()->speedFactor > 1, "an upgraded skin is faster");
    Picture(bot, "skin-worn");
}

// Follows a draw from the falling box to the prize. The prize is left open, so the caller can look
// at it and has to tap Prize/GotIt before going on.
void SitThroughReveal(Bot& bot, const std::string& name) {
    Picture(bot, name + "-drop", 0.42f);
    WaitUntilShown(bot, "OpenBox");
    Picture(bot, name + "-box", 0.3f);
    TapButton(bot, "OpenBox");
    Picture(bot, name + "-burst", 0.5f);
    WaitUntilShown(bot, "Prize/GotIt");
    Picture(bot, name + "-prize", 0.9f);
}

void FuseAndDraw(Bot& bot) {
    Open(bot, "Skins");
    TapButton(bot, "Skin1");
    TapButton(bot, "Detail/Fuse");
    Picture(bot, "fusion");
    // Of the five spare chefs the fusion uses four, which leaves the one shown afterwards, too few
    // for another fusion.
    ExpectText(bot, "Used/Amount", "X4");
    TapButton(bot, "Fusion/Fuse");
    Picture(bot, "fused", 0.5f);
    ExpectText(bot, "Used/Heading", "you have X1");
    bot.ExpectEqual(Game().GachaTickets(), 2, "the tickets");

    // With nothing left to fuse, the same button leads to the machines.
    TapButton(bot, "Fusion/Fuse");
    bot.Expect(!IsShown("SkinShop") && IsHeld(), "the gacha takes the shop's place");
    ExpectText(bot, "Machine0/Pity", "1 times to receive a special outfit");
    // This takes one of the two tickets that the fusion gave.
    TapButton(bot, "Machine0/ByTicket");
    SitThroughReveal(bot, "special");
    bot.Expect(IsShown("Prize/Special") && SharedSave::Current()->userJson.listSkins[kMajesty].isUnlock == 1,
               "the eightieth draw is special");
    TapButton(bot, "Prize/Share");
    Picture(bot, "shared", 0.2f);
    bot.Expect(std::filesystem::exists(bot.DataDir() + "/Cache/shared img.png"), "sharing writes the picture");
    TapButton(bot, "Prize/GotIt");
    // The special prize starts the count again at 80. The draw from the other machine below isn't
    // checked against this counter.
    ExpectText(bot, "Machine0/Pity", "80 times to receive a special outfit");

    TapButton(bot, "Machine1/ByGem");
    SitThroughReveal(bot, "second");
    TapButton(bot, "Prize/GotIt");
    // Two tickets less one leave 1, and 49 gems less the 25 of the second draw leave 24.
    bot.Expect(Game().GachaTickets() == 1 && Game().Gems() == 24, "each draw is paid for once");
    Close(bot, "GachaHall");
}

void DressUp(Bot& bot) {
    Open(bot, "Style/Outfit");
    TapButton(bot, "Character1");
    // Trying on a character shows it without the skin, although the pirate is still the saved
    // choice.
    ExpectWorn(bot, 0);
    TapButton(bot, "Characters/Dress");
    for (int tab = 0; tab < 4; ++tab) {
        TapButton(bot, fmt::format("Outfits/Tab{}", tab));
        // Tabs 0 to 3 pick items 1, 2, 3 and 1. Together with Character1 this is the outfit
        // expected after the restart.
        TapButton(bot, fmt::format("Outfits/Item{}", tab % 3 + 1));
        Picture(bot, fmt::format("outfit-{}", tab));
    }
    bot.Expect(IsHeld(), "the outfit popup holds the avatar");
    Close(bot, "Outfits");
    bot.Expect(!IsHeld(), "the outfit popup frees the avatar");
    Open(bot, "Style/Pets");
    TapButton(bot, "Pet2");
    Close(bot, "Pets");

    Restart(bot);
    bot.Expect(meta::SkinCosplayManager::Current() == meta::Outfit{1, {1, 2, 3, 1}}, "the outfit is kept");
    // Trying on characters and clothes doesn't take off the skin that was saved as worn.
    ExpectWorn(bot, kPirate);
    Open(bot, "Skins");
    bot.Expect(IsShown(fmt::format("Skin{}/Tick", kPirate)), "the shop still ticks the saved skin");
    // Choosing skin 0 in the shop changes the saved choice itself, so the pirate's speed bonus is
    // out of play before the abilities are measured.
    TapButton(bot, "Skin0");
    TapButton(bot, "SkinShop/Select");
    Close(bot, "SkinShop");
    ExpectWorn(bot, 0);
    const auto pet = meta::PetManager::Instance();
    bot.ExpectEqual(pet->CurrentPetIndex(), 2, "the pet");
    // A walk to another room gives the pet some way to follow. After the pause for the picture it
    // must be within 2 units.
    chores::GoTo(bot, chores::Room(2).Self());
    Picture(bot, "pet-follows", 1.5f);
    bot.Expect(engine::Distance(pet->Position(), Avatar(bot).Position()) <= 2, "the pet keeps up");
}

/// What the abilities change, as it stands in the scene.
struct Powers {
    float speed;
    float cleaningSpeed;
    float cleaningRadius;
    float cashRadius;
    std::size_t rolls;

    // Reads the values from the live avatar, so the hotel has to be running. The speed is taken
    // without speedFactor, where an upgraded skin shows its effect.
    explicit Powers(Bot& bot)
        : speed(PlayerController::Instance()->speed),
          cleaningSpeed(bot.See<hotel::PlayerClean>()->timerClean),
          cleaningRadius(bot.See<hotel::PlayerClean>()->Self().Require<engine::Collider>().Radius()),
          cashRadius(bot.See<hotel::PlayerMagnet>()->Self().Require<engine::Collider>().Radius()),
          rolls(bot.See<hotel::ReceiveToiletPaper>()->rolls.size()) {}

    // Compares all fields, and the floats exactly, so a restart has to arrive at the very same
    // numbers.
    bool operator==(const Powers&) const = default;
};

// Measures the growth of the desk's pile and not its total. Nobody may collect from it during the
// wait, as that would hide the payment; if no couple pays within 90 seconds the wait fails.
void ExpectCheckInToPay(Bot& bot, int amount) {
    const auto pile = chores::Desk().moneyCollector;
    const int before = pile->SumMoney();
    bot.WaitUntil(
        "a couple pays", [&] { return pile->SumMoney() > before; }, 90);
    bot.ExpectEqual(pile->SumMoney() - before, amount, "what a check-in pays");
}

void BuyAbilities(Bot& bot) {
    Restart(bot);
    ExpectCheckInToPay(bot, 20);
    // The values before the first purchase, against which both ladders are measured.
    const Powers plain(bot);
    Open(bot, "Skins");
    TapButton(bot, "SkinShop/Tab1");
    Picture(bot, "abilities");
    ExpectText(bot, "FigureLevel", "Level 1");
    // Six steps from level 1 lead to level 7.
    for (int step = 0; step < 6; ++step) TapButton(bot, "SkinShop/Climb");
    Picture(bot, "abilities-bought", 1.5f);
    ExpectText(bot, "AbilityLevel", "Level 7");
    ExpectText(bot, "FigureLevel", "Level 7");
    Close(bot, "SkinShop");
    // The same check-in paid 20 before the climb, so the abilities add 2.
    ExpectCheckInToPay(bot, 22);

    const Powers trained(bot);
    // Greater is enough for four of the values, but the stack must have gained exactly one roll.
    bot.Expect(trained.speed > plain.speed && trained.cleaningSpeed > plain.cleaningSpeed &&
                   trained.cleaningRadius > plain.cleaningRadius && trained.cashRadius > plain.cashRadius &&
                   trained.rolls == plain.rolls + 1,
               "each step changes play");

    Open(bot, "Abilities");
    std::set<std::string> names;
    // The list has no fixed length here: the loop ends at the first step that isn't shown. insert
    // reports false for a name already in the set, which catches duplicates.
    for (int step = 0; FindShown(fmt::format("Boosts/Step{}", step)); ++step) {
        const std::string name = ReadText(bot, fmt::format("Boosts/Step{}/Card", step));
        bot.Expect(names.insert(name).second, fmt::format("\"{}\" is the name of one boost only", name));
    }
    // Without this, an empty list would pass the loop unnoticed.
    bot.Expect(names.size() > 1, "the boosts are listed");
    for (int step = 0; step < 3; ++step) TapButton(bot, "Boosts/Climb");
    Picture(bot, "boosts-bought", 1.5f);
    ExpectText(bot, "Boosts/Cost", "1/4");
    // With 1 coin against a price of 4 the tap buys nothing and brings up the coin offer. Taking
    // it raises the coins to 3, still one short of the next step.
    TapButton(bot, "Boosts/Climb");
    Picture(bot, "CoinOffer");
    TapButton(bot, "CoinOffer/Take");
    WaitUntilHidden(bot, "CoinOffer");
    ExpectText(bot, "Boosts/Cost", "3/4");
    bot.Expect(IsHeld(), "the coin offer leads back to the ladder");
    Close(bot, "Boosts");
    // A bonus to the aura or the magnet replaces the last one, so the popup's smaller boosts, bought last, hold now.
    const Powers boosted(bot);
    const auto between = [](float low, float value, float high) { return low < value && value < high; };
    // Speed and rolls stay as the shop left them, while the other three must lie strictly between
    // the untrained and the trained values.
    bot.Expect(boosted.speed == trained.speed && boosted.rolls == trained.rolls &&
                   between(plain.cleaningSpeed, boosted.cleaningSpeed, trained.cleaningSpeed) &&
                   between(plain.cleaningRadius, boosted.cleaningRadius, trained.cleaningRadius) &&
                   between(plain.cashRadius, boosted.cashRadius, trained.cashRadius),
               "the popup's boosts replace the aura's and the magnet's bonuses");

    Restart(bot);
    // The comparison is with trained and not with boosted: after a restart the shop's larger
    // bonuses count again in place of the popup's.
    bot.Expect(Powers(bot) == trained, "the abilities are there after a restart");
    ExpectCheckInToPay(bot, 22);
}

void Travel(Bot& bot) {
    Open(bot, "Skins");
    // This skin came from the special draw in FuseAndDraw, so that chapter has to run first.
    TapButton(bot, fmt::format("Skin{}", kMajesty));
    TapButton(bot, "SkinShop/Select");
    bot.Kill();

    PrepareBuiltRestaurant(bot);
    bot.LaunchInto("Restaurant");
    Picture(bot, "worn-in-Restaurant", 5);
    ExpectWorn(bot, kMajesty);
    panels::OpenTwice(bot, "Skins", "SkinShop");
    panels::OpenTwice(bot, "Gacha", "GachaHall");
    Open(bot, "Gacha");
    TapButton(bot, "Machine0/ByTicket");
    SitThroughReveal(bot, "restaurant");
    // A plain draw brings the count from 80 down to 79, while a lucky special one sets it back to
    // 80. It has to be read here, before the prize is closed.
    const int drawsLeft = IsShown("Prize/Special") ? 80 : 79;
    TapButton(bot, "Prize/GotIt");
    ExpectText(bot, "Machine0/Pity", fmt::format("{} times to receive a special outfit", drawsLeft));
    Close(bot, "GachaHall");
    Open(bot, "Skins");
    TapButton(bot, "Skin1");
    TapButton(bot, "SkinShop/Select");
    Picture(bot, "restaurant-skins");
    Close(bot, "SkinShop");
    ExpectWorn(bot, kChef);

    // The chef was chosen in the restaurant. Each scene is launched afresh, so it must find that
    // choice in the save.
    for (const char* scene : {"Pool", "Profile"}) {
        bot.Kill();
        bot.LaunchInto(scene);
        Picture(bot, std::string("worn-in-") + scene, 5);
        ExpectWorn(bot, kChef);
    }
}

void Play(Bot& bot) {
    Prepare(bot);
    Arrive(bot);
    TapButton(bot, "ButtonRight/Style");
    Picture(bot, "display");
    // The second tap closes the menu again, so that the openers below find it as they expect.
    TapButton(bot, "ButtonRight/Style");
    OpenEveryPanelTwice(bot);
    UnlockSkins(bot);
    FuseAndDraw(bot);
    DressUp(bot);
    BuyAbilities(bot);
    Travel(bot);
}

// Constructing this object at program start enters the scenario under its name, so nothing else
// has to refer to Play.
const Register<Scenario> kMetaSkins("meta-skins",
                                    {"skins, fusion, the gacha, outfits, pets and both ability ladders", Play});

}  // namespace
}  // namespace playtest
