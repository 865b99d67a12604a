/*
 * Pins down the restaurant's rules on small, exact numbers: what pads charge, what hands may hold
 * and in which order they give, how bills and orders are counted, and how sound, vibration and the
 * map respond. Tests call the game's objects directly where a single call is to be measured, and
 * move the avatar or tap buttons where the way through the interface matters. Expected values
 * follow from the record passed to Enter, so a change to its starting cash changes the sums below.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/carry/CircleTrash.h"
#include "restaurant/display/UIMap.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/toilets/ToiletPaper.h"

namespace restaurant {

namespace {

using playtest::IsShown;
using RulesTest = RestaurantTest;

TEST_F(RulesTest, APadDrainsByTheBandOfItsStartingPrice) {
    Enter([](RestaurantJson& record) { record.cashAmount = 5000; });
    SpendPoint& pad = *Toilets().buyPoint;
    // The step depends on the starting price, not on what is left: 201 falls to 191 after one
    // call, yet goes on by 10 to reach 171. The others end at 197, 470 and 441.
    for (const auto& [price, step] : {std::pair(200, 1), {201, 10}, {500, 10}, {501, 20}}) {
        pad.SetPurchaseAmount(price);
        for (int frame = 0; frame < 3; ++frame) pad.Spending();
        EXPECT_EQ(pad.PurchaseAmount(), price - 3 * step) << price;
    }
    // The pad still asks for 441, which is no multiple of 20: after 22 full steps, 1 is left. The
    // player must pay exactly 441 and not 460.
    const int cash = Game().Cash() - pad.PurchaseAmount();
    StandAt(pad.Self());
    Until("it is paid", [&] { return pad.IsRevealed(); });
    EXPECT_EQ(Game().Cash(), cash) << "the last step takes only what is left";
    EXPECT_EQ(Watched().Get(), &Player().Self());
}

TEST_F(RulesTest, AFingerPausesThePadAndHelpIsOfferedOnceAVisit) {
    Enter([](RestaurantJson& record) { record.cashAmount = 7; }, 4);
    SpendPoint& pad = *Toilets().buyPoint;
    pad.SetPurchaseAmount(300);
    // The finger goes down before the avatar arrives, so no payment can slip in ahead of the
    // pause.
    bot.Press({270, 400});
    StandAt(pad.Self());
    bot.Wait(1);
    EXPECT_EQ(pad.PurchaseAmount(), 300);
    bot.Release();
    // A price of 300 drains by 10, but there are only 7 in cash. The step takes what there is, and
    // 293 remains for the offer of help.
    EXPECT_EQ(pad.PurchaseAmount(), 293);

    playtest::TapButton(bot, "NotEnough/Gems");
    EXPECT_FALSE(pad.IsPaid()) << "four gems are too few";
    playtest::TapButton(bot, "NotEnough/Close");
    // The avatar still stands on the unpaid pad, so an offer made more than once a visit would be
    // back within this second.
    bot.Wait(1);
    EXPECT_FALSE(IsShown("NotEnough"));
}

TEST_F(RulesTest, FiveGemsFinishAPadOnWhichTheCashRanOut) {
    Enter([](RestaurantJson& record) { record.cashAmount = 0; }, 5);
    SpendPoint& pad = *Toilets().buyPoint;
    StandAt(pad.Self());
    // Standing on the pad without cash is what brings up the offer, and it needs a moment to
    // appear before it can be tapped.
    bot.Wait(0.5f);
    playtest::TapButton(bot, "NotEnough/Gems");
    EXPECT_TRUE(pad.IsPaid());
    // The gems pay for the whole rest of the price, however large, and exactly five are taken.
    EXPECT_EQ(Game().Gems(), 0);
}

TEST_F(RulesTest, PadsBuzzAsTheVibrationSwitchLastSaid) {
    Enter([](RestaurantJson& record) { record.cashAmount = 5000; });
    const auto buzzesOnAPad = [&] {
        const int before = bot.Buzzes();
        StandAt(Toilets().buyPoint->Self());
        bot.Wait(0.2f);
        // Leaving the pad ends the buzzing before the count is taken and makes the next call a
        // fresh arrival.
        StandAt(Lobby().deskManager->Self());
        return bot.Buzzes() - before;
    };
    EXPECT_GT(buzzesOnAPad(), 0);
    playtest::TapButton(bot, "Settings");
    playtest::TapButton(bot, "SettingsPopup/Vibration");
    bot.Wait(0.5f);
    playtest::TapButton(bot, "SettingsPopup/Close");
    EXPECT_EQ(buzzesOnAPad(), 0);
    // Sent past the settings popup, whose switch still says off. The pad must follow the last
    // message.
    bus::Send(keys::OpenVibrate);
    EXPECT_GT(buzzesOnAPad(), 0) << "a pad goes by what it hears";
}

TEST_F(RulesTest, TheMapTakesThePlayerToTheHotelButNotToWhereThePlayerIs) {
    Enter();
    const auto map = bot.See<UIMap>();
    map->GoToRestaurant();
    bot.Step(2);
    // A reload would have created a new map, so finding the same object shows that the scene was
    // kept.
    EXPECT_EQ(bot.See<UIMap>().Get(), map.Get()) << "the restaurant is not loaded again";
    map->GoToHotel();
    bot.WaitForScene("Game");
}

TEST_F(RulesTest, APileShowsABillForEveryTenAndKeepsGemsUntilCashJoinsThem) {
    Enter(playtest::OwnEverything);
    MoneyCollector& pile = *Pole().moneyCollector;
    const auto props = [&] { return pile.Self().GetAllInChildren<Money>().size(); };
    // Gems go in alone first: standing at the pile must not collect them until cash has been
    // added.
    pile.SpawnMoney(2, MoneyCollector::Kind::Gem);
    StandAt(pile.Self());
    bot.Wait(0.5f);
    EXPECT_EQ(Game().Gems(), 0);

    // Amounts are rounded up to whole tens: 25 makes two full bills and one for the remaining 5,
    // and 5 alone still makes one.
    for (const auto& [amount, bills] : {std::pair(25, 3u), {30, 3u}, {5, 1u}, {0, 0u}}) {
        // No step runs between this count and the next, so the avatar cannot collect bills in the
        // meantime and spoil the difference.
        const auto before = props();
        pile.SpawnMoney(amount);
        EXPECT_EQ(props() - before, bills) << amount;
    }
    bot.Wait(2);
    // The starting 200 plus 25, 30 and 5. The gems came along this time.
    EXPECT_EQ(Game().Cash(), 260);
    EXPECT_EQ(Game().Gems(), 2);
    EXPECT_EQ(props(), 0u);
}

TEST_F(RulesTest, HandsHoldFourOfEachKindOrOneTowerOrPaper) {
    Enter([](RestaurantJson& record) { record.toiletZoneJson.toiletAreaJsons.at(0).isUnlock = 1; });
    // The checks below expect 2 with beers and dishes in hand, 1 with dishes only and 0 with empty
    // hands.
    const auto pose = [] { return Player().anim->GetFloat("WithBox"); };
    const auto stay = [&](const Object& place, float seconds) {
        StandAt(place);
        bot.Wait(seconds);
    };
    Tower().Self().SetActive(false);
    stay(*Menu().Find("Beer")->posToGetFood, 1);
    EXPECT_EQ(Hands().ItemsHoldCount(), 0) << "a dry tower gives nothing";
    stay(*Tower().posTakeBoomgBeer, 2);
    stay(*Menu().Find("Beef")->posToGetFood, 1);
    // The stop at the beef added nothing, since a tower leaves no room for other items.
    EXPECT_TRUE(Hands().IsBoomg() && Hands().ItemsHoldCount() == 1);

    // One place serves both ways: the carried tower is used up to fill the dry one, and the same
    // stay then loads beers up to the limit of four.
    stay(*Tower().posFillBoomgBeerOrTakeBeer, 4);
    EXPECT_EQ(Hands().CountByName("Beer"), 4);
    EXPECT_EQ(Tower().FillAmount(), 3);
    stay(*Menu().Find("Beef")->posToGetFood, 1.2f);
    EXPECT_EQ(pose(), 2);
    // None of these three stops may change anything while food is in hand: four beers, two beefs
    // and no paper still make 6.
    stay(*Tower().posTakeBoomgBeer, 1);
    stay(bot.See<SendPaperToHumanHold>()->Self(), 1);
    stay(bot.See<TrashBoomgBeer>()->Self(), 1);
    EXPECT_EQ(Hands().ItemsHoldCount() + Player().holdToiletPaper->PaperAmount(), 6);

    // The stay is long enough for the four beers but not for the dishes, which go during the extra
    // second further down.
    stay(bot.See<Fridge>()->Self(), 1.8f);
    EXPECT_EQ(Hands().CountByName("Beef"), 2) << "the beers go first";
    EXPECT_EQ(pose(), 1);
    bot.Wait(1);
    EXPECT_EQ(pose(), 0);

    stay(bot.See<SendPaperToHumanHold>()->Self(), 0.6f);
    stay(*Menu().Find("Beef")->posToGetFood, 1);
    EXPECT_EQ(Hands().ItemsHoldCount(), 0) << "paper keeps the hands busy";
    // The paper has to be gone here for the hands to be free again.
    stay(bot.See<StorePaper>()->Self(), 1.1f);
    EXPECT_EQ(Player().holdToiletPaper->PaperAmount(), 0);
}

TEST_F(RulesTest, HandsGiveBeersBeforeDishesFromTheFirstPlaceOfEachPlate) {
    playtest::PrepareBuiltRestaurant(bot);
    Launch();
    // Fills the beer plate as B, A, B and the food plate as B, P, in the order of spawning.
    for (const char* item : {"Beer", "Amber", "Beer", "Beef", "Pizza"}) ASSERT_TRUE(Hands().Spawn(item, false));
    // What the first three places of a plate hold, by the first letter of each item.
    const auto held = [](const HoldCtrl::Plate& plate) {
        std::string letters;
        for (int place = 0; place < 3; ++place) {
            // An empty place is written as a dash, because front() must not be called on an empty
            // list.
            const auto items = plate.seats.at(place)->Children();
            letters += items.empty() ? '-' : items.front()->name.front();
        }
        return letters;
    };
    // Taking Beer clears the first B and leaves the second, giving -AB. The next calls take A and
    // then the last B, and only with the beer plate empty does the Beef go, giving -P-. Items left
    // behind do not move up.
    for (const auto& [name, beers, dishes] : {std::tuple("Beer", "-AB", "BP-"), std::tuple("", "--B", "BP-"),
                                              std::tuple("", "---", "BP-"), std::tuple("", "---", "-P-")}) {
        Hands().DeductItemByName(name);
        bot.Step();
        EXPECT_EQ(held(Hands().plateBeer), beers) << "after taking '" << name << "'";
        EXPECT_EQ(held(Hands().plateFood), dishes) << "after taking '" << name << "'";
    }
}

TEST_F(RulesTest, AnOrderBillsRepeatsRefusesTheUnwantedAndLeavesNothingBehind) {
    Enter();
    MenuOrderCtrl& order = *Table().menuOrderCtrl;
    const Food* beef = Menu().Find("Beef");
    // The second beef joins the first line, so three dishes make two lines, while the receipt
    // still charges for both.
    for (const Food* food : {beef, Menu().Find("Beer"), beef}) order.SetFood(food);
    order.Open();
    EXPECT_EQ(order.Orders().size(), 2u);
    EXPECT_EQ(order.Receipt(), 2 * beef->Profile().moneyErn + Menu().Find("Beer")->Profile().moneyErn);
    EXPECT_FALSE(order.TakeFood("Pizza"));
    EXPECT_TRUE(order.TakeFood("Beer"));
    // One beer was ordered and has been served, so another is refused just like the pizza.
    EXPECT_FALSE(order.TakeFood("Beer"));

    // Both beefs are still open here, so the cleaning has to drop lines that were never served.
    order.CleanMenu();
    EXPECT_EQ(order.Receipt(), 0);
    EXPECT_EQ(order.GetFood(), nullptr) << "or a barman would serve the last guest's order";
}

TEST_F(RulesTest, ASecondStopNeitherRestartsTheFadeNorTheMusic) {
    Enter();
    AudioManager& audio = *AudioManager::Instance();
    // The name is read before the stop, while the special track is still the current one.
    const std::string track = audio.specialAudios.at(audio.GetSpecialSound())->Name();
    audio.StopSpecialSound();
    bot.Wait(2);
    // Two seconds into the fade the special track is still heard, and the background music has not
    // begun.
    EXPECT_THAT(engine::Audio::Audible(), testing::ElementsAre(track));
    audio.StopSpecialSound();
    // Counted from the first stop this is 3.1 s, enough for the fade to end. Had the second stop
    // restarted it, only 1.1 s would have passed and the track would still be heard, as it was
    // after 2 s.
    bot.Wait(1.1f);
    EXPECT_THAT(engine::Audio::Audible(), testing::ElementsAre(audio.backGround->Name()));

    playtest::TapButton(bot, "Settings");
    playtest::TapButton(bot, "SettingsPopup/Music");
    bot.Wait(1);
    EXPECT_THAT(engine::Audio::Audible(), testing::IsEmpty());
}

}  // namespace

}  // namespace restaurant
