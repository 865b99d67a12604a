#include "playtest/scenarios/HotelOpening.h"

#include <algorithm>

#include "content/scenes/shared/PricedFace.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/PlayerManager.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/RollStack.h"
#include "hotel/toilets/ToiletController.h"
#include "hotel/tutorial/CompassCtrl.h"
#include "hotel/tutorial/Concierge.h"
#include "hotel/tutorial/ToiletLesson.h"
#include "hotel/tutorial/TutZone1.h"
#include "playtest/Ads.h"
#include "playtest/AdviceWatch.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/Legs.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using namespace chores;
using namespace hotel;
using foundation::DestinationArrowCtrl;

void AwaitMarkerAt(Bot& bot, const Object& place) {
    bot.WaitUntil(
        "a marker shows " + place.Path(),
        [&] {
            return std::ranges::any_of(engine::FindAll<DestinationArrowCtrl>(), [&](const auto& marker) {
                return engine::FlatDistance(marker->Position(), place.Position()) < 0.1f;
            });
        },
        6);
}

void ExpectAdvice(Bot& bot, std::string_view word) {
    const std::string advice = ReadText(bot, "Advice");
    bot.Expect(advice.find(word) != std::string::npos, fmt::format("\"{}\" speaks of the {}", advice, word));
}

void ExpectAvatarMoves(Bot& bot) {
    const Vec3 start = Avatar(bot).Position();
    bot.Swipe({270, 400}, {270, 330}, 0.3f);
    bot.Swipe({270, 400}, {340, 400}, 0.1f);
    bot.Expect(engine::FlatDistance(start, Avatar(bot).Position()) > 0.2f, "the avatar moves");
}

void FirstGuests(Bot& bot) {
    bot.LaunchInto("Game");
    bot.Wait(0.6f);
    bot.Milestone("the doors open");
    WaitUntilHidden(bot, "Opening");
    bot.ExpectEqual(ReadText(bot, "UITop/Cash"), "100", "the cash at the start");
    bot.Expect(!IsShown("Settings") && !IsShown("Gifts") && !IsShown("Compass"), "no feature shows at level 1");
    AwaitMarkerAt(bot, *TutZone1::Instance()->deskPlace);
    Picture(bot, "welcome", 2.5f);
    ExpectAdvice(bot, "desk");

    WalkLeg(bot, *TutZone1::Instance()->deskPlace);
    GoTo(bot, *TutZone1::Instance()->deskPlace);
    Picture(bot, "at the desk", 0.3f);
    bot.Expect(!IsShown("Advice"), "the welcome ends at the desk");
    CheckIn(bot);
    Picture(bot, "the first guests go to their room", 2);
    bot.Expect(foundation::Avatar::Current()->IsStopped(), "the player watches the first guests");
    bot.WaitUntil("the guests are in bed", [] { return engine::FindByName("HeartFX") != nullptr; });
    const double bedtime = bot.Seconds();
    Picture(bot, "bedtime", 2);
    bot.WaitUntil("the guests get up", [] { return Room(0).IsDirty(); });
    bot.ExpectNear(bot.Seconds() - bedtime, 5, 1, "the first stay's length");

    bot.WaitUntil("three spots are marked", [] { return engine::FindAll<DestinationArrowCtrl>().size() == 3; });
    Picture(bot, "three spots to clean");
    ExpectAdvice(bot, "clean");
    // From spot to spot, each a leg of its own.
    while (const Ref<CleanIndicator> spot = Room(0).FirstDirtySpot()) {
        const auto isClean = [&] { return !spot || !spot->IsDirty(); };
        WalkLeg(bot, spot->Self(), {.isOver = isClean});
        bot.WaitUntil("the spot is clean", isClean, 10);
    }
    Clean(bot, Room(0));
}

/// The second room's pad lies between its door and its far wall.
void RunOver(Bot& bot, Pad& pad) {
    const int price = pad.PurchaseAmount();
    bool wasOnIt = false;
    const auto watch = [&] {
        wasOnIt |= PlayerManager::Instance()->Target().Get() == &pad;
        return false;
    };
    WalkTo(bot, pad.Position() + Vec3(-2, 0, 0), {.until = watch});
    bot.Wait(0.5f);
    bot.Expect(wasOnIt, "the way leads over the pad");
    bot.ExpectEqual(pad.PurchaseAmount(), price, "the price after running over the pad");
}

/// Anywhere on a pad's face pays: here, a step in from the corner nearest the camera, where the price is.
void BuyFromTheCorner(Bot& bot, Pad& pad) {
    const float inside = content::kPadSide / 2 - 0.1f;
    WalkTo(bot, pad.Position() + Vec3(inside, 0, inside), {.within = 0.05f});
    bot.WaitUntil(
        "the pad pays from its corner", [&] { return !pad.IsOnSale(); }, 3);
}

void TwoMoreRooms(Bot& bot) {
    Pad& second = *Room(1).buyPoint;
    AwaitMarkerAt(bot, second.Self());
    Picture(bot, "the second room's pad");
    ExpectAdvice(bot, "pad");
    // Short of the pad, which is run over next.
    WalkLeg(bot, second.Self(), {.stopShort = 2.5f});
    RunOver(bot, second);
    BuyFromTheCorner(bot, second);
    Picture(bot, "the second room opens", 0.6f);

    AwaitMarkerAt(bot, *TutZone1::Instance()->deskPlace);
    Picture(bot, "back to the desk");
    WalkLeg(bot, *TutZone1::Instance()->deskPlace);
    CheckIn(bot);
    AwaitMarkerAt(bot, Room(2).buyPoint->Self());
    Picture(bot, "the third room's pad");
    WalkLeg(bot, Room(2).buyPoint->Self(), {.isOver = [] { return !Room(2).buyPoint->IsOnSale(); }});
    Buy(bot, *Room(2).buyPoint);
    // The advice that comes next may show the desk first.
    bot.WaitUntil(
        "the camera is back", [&] { return foundation::CameraFollow::Instance()->camTarget.Get() == &Avatar(bot); }, 5);
}

/// A beginner at one end of the desk drags straight up the screen toward the rooms, holds the finger there until the
/// avatar is among them or held up on the way, and lets go. No panel may open where it stops.
void RunUpFrom(Bot& bot, Vec3 start) {
    WalkTo(bot, start);
    const engine::Vec2 from{270, 300};
    // Level with the first rooms' doors: up the screen is toward less depth.
    const float rooms = Room(1).Self().Position().z;
    bot.Press(from);
    Vec3 last = Avatar(bot).Position();
    for (int step = 0, still = 0; step < 8 * engine::Time::kStepsPerSecond && still < 30 && last.z > rooms; ++step) {
        bot.DragTo(from + engine::Vec2(0, 90));
        const Vec3 now = Avatar(bot).Position();
        still = engine::FlatDistance(now, last) < 0.002f ? still + 1 : 0;
        last = now;
    }
    bot.Release();
    bot.Wait(1);
    const Vec3 stop = Avatar(bot).Position();
    bot.Expect(!IsShown("LockedZone"),
               fmt::format("no panel opens where a beginner stops on the way to the rooms, at ({:.1f}, {:.1f})", stop.x,
                           stop.z));
}

/// From either end of the desk: by the cash pile, and where the receptionist's pad lies.
void RunUpToTheRooms(Bot& bot) {
    const Vec3 end = Desk().moneyCollector->Position() + Vec3(0.5f, 0, 0);
    for (const float side : {1.0f, -1.0f}) RunUpFrom(bot, {side * end.x, 0, end.z});
}

void NoSecondWelcome(Bot& bot) {
    bot.Restart();
    bot.Wait(4);
    bot.Expect(!engine::Find<DestinationArrowCtrl>(), "there is no welcome after a restart");
    bot.Expect(Room(2).IsOpened(), "the rooms are kept");
    CheckIn(bot);
    bot.ExpectEqual(Desk().moneyCollector->SumMoney(), Room(0).Price(), "what the desk has taken");
    Picture(bot, "the desk pays");
}

void OutOfCash(Bot& bot) {
    Pad& fourth = *Room(3).buyPoint;
    const int left = fourth.PurchaseAmount() - Game().Cash();
    bot.Expect(left > 0, "the fourth room takes more than the cash in hand");
    const auto isOutOfCash = [] { return IsShown("GoToMoneyCollector"); };
    WalkLeg(bot, fourth.Self(), {.isOver = isOutOfCash});
    GoTo(bot, fourth.Self());
    WaitUntilShown(bot, "GoToMoneyCollector");
    Picture(bot, "out of cash", 0.7f);
    if (IsShown("Finish")) TapButton(bot, "Finish/Close");
    WaitUntilShown(bot, "GoToBuyPointRoom3Part2");
    Picture(bot, "the cash pile is shown");
    MoneyCollector& pile = *Desk().moneyCollector;
    WalkLeg(bot, pile.Self(), {.isOver = [&] { return pile.SumMoney() == 0; }});
    WalkLeg(bot, fourth.Self(), {.isOver = [&] { return !fourth.IsOnSale(); }});
    Buy(bot, fourth);
    bot.Expect(!IsShown("GoToBuyPointRoom3Part2"), "the hint has gone away");
}

void ReachLevelTwo(Bot& bot) {
    Picture(bot, "four rooms", 2.5f);
    Buy(bot, *FirstZone().cleanerCtrl->buyPoint);
    bot.ExpectEqual(Game().levelExp, 2, "the level with four rooms and a cleaner");
    const float delay = bot.WaitUntil("the level is announced", [] { return IsShown("LevelUp"); });
    bot.ExpectNear(delay, 1.5, 0.1, "the level-up panel's delay");
    Picture(bot, "level 2");

    const int cash = Game().Cash();
    const int reward = std::stoi(ReadText(bot, "LevelUp/Cash/Amount"));
    TapButton(bot, "LevelUp/Claim");
    bot.ExpectEqual(Game().Cash(), cash + reward, "the cash after the claim");
    WaitUntilShown(bot, "SkinIntroduction");
    Picture(bot, "the wardrobe is introduced");
    TapButton(bot, "SkinIntroduction/GotIt");
    ExpectAvatarMoves(bot);

    TapButton(bot, "Settings");
    Picture(bot, "settings");
    TapButton(bot, "SettingsPopup/Close");

    const auto expectPads = [&] {
        bot.Expect(Desk().receptionistCtrlList.front()->buyPoint->IsOnSale(), "the receptionist is on sale");
        bot.Expect(FirstZone().toiletController->buyPoint->IsOnSale(), "the washroom is on sale");
    };
    expectPads();
    bot.Restart();
    Picture(bot, "level 2 after a restart", 2);
    expectPads();
}

void PaperLesson(Bot& bot) {
    ToiletController& washroom = *FirstZone().toiletController;
    Buy(bot, *washroom.buyPoint);
    Object& shelf = *ToiletLesson::Instance()->receivePaper;
    Picture(bot, "the washroom has no paper");
    AwaitMarkerAt(bot, shelf);
    Picture(bot, "where the paper is");
    ExpectAdvice(bot, "paper");
    const auto rolls = bot.See<ReceiveToiletPaper>();
    // From the washroom's pad, and again from the desk, where a player who has served the guests meanwhile sets out.
    WalkLeg(bot, shelf, {.stopShort = 3});
    GoTo(bot, *TutZone1::Instance()->deskPlace);
    WalkLeg(bot, shelf, {.isOver = [&] { return rolls->Count() > 0; }});
    GoTo(bot, shelf);
    bot.WaitUntil("a roll is taken", [&] { return rolls->Count() > 0; });
    Picture(bot, "carrying a roll", 2.5f);
    bot.Expect(!ToiletLesson::IsDue(), "the reminders are over");

    PaperReceiver& holder = *washroom.toiletPoints.front()->paperReceiver;
    WalkLeg(bot, holder.Self(), {.isOver = [&] { return holder.IsPaper(); }});
    GoTo(bot, holder.Self());
    bot.WaitUntil("the holder is stocked", [&] { return holder.IsPaper(); });
    Picture(bot, "paper delivered");
    bot.Expect(!IsShown("Advice"), "the lesson is over");
}

void ReachLevelThree(Bot& bot) {
    Buy(bot, *Desk().receptionistCtrlList.front()->buyPoint);
    Picture(bot, "a receptionist");
    // The lesson opens four rooms; the upgrades go on sale once the zone's others are open too.
    for (const auto& room : FirstZone().rooms) {
        if (!room->IsOpened()) Buy(bot, *room->buyPoint);
    }
    for (int id = 0; Game().levelExp < 3; ++id) {
        RoomCtrl& room = Room(id);
        Buy(bot, *room.upgradeRoom);
        WaitUntilShown(bot, "DesignPicker");
        if (id == 0) {
            Picture(bot, "the design picker");
            TapButton(bot, "Deluxe/RoomImage");
            Picture(bot, "trying a design");
        }
        TapButton(bot, "Classic/Get");
        bot.ExpectEqual(room.roomJsonProfile->idInterior, 0, "the design taken");
    }

    WaitUntilShown(bot, "LevelUp");
    Picture(bot, "level 3");
    const int gems = Game().Gems();
    const int reward = std::stoi(ReadText(bot, "LevelUp/Gems/Amount"));
    TapButton(bot, "LevelUp/Double");
    WatchAd(bot);
    bot.ExpectEqual(Game().Gems(), gems + 2 * reward, "the gems after a doubled claim");
    WaitUntilShown(bot, "CompassIntroduction");
    Picture(bot, "the compass is introduced");
    TapButton(bot, "CompassIntroduction/Feature");
    const auto compass = bot.See<CompassCtrl>();
    bot.WaitUntil(
        "the tap reaches the compass", [&] { return compass->IsFinding(); }, 0.5f);
    bot.Wait(3);
    bot.Expect(IsShown("UITop"), "the top bar is back");
    ExpectAvatarMoves(bot);
}

void Play(Bot& bot) {
    {
        AdviceWatch advice(bot, [] {
            const auto concierge = engine::Find<Concierge>();
            return concierge && concierge->Subject() ? std::vector<Ref<Object>>{concierge->Subject()}
                                                     : std::vector<Ref<Object>>{};
        });
        FirstGuests(bot);
        TwoMoreRooms(bot);
        NoSecondWelcome(bot);
        OutOfCash(bot);
        RunUpToTheRooms(bot);
        ReachLevelTwo(bot);
        PaperLesson(bot);
        advice.Expect(8);
    }
    ReachLevelThree(bot);
    TryTheExtras(bot);
    TryThePads(bot);
}

const Register<Scenario> kHotelOpening("hotel-opening",
                                       {"A new player's tour, levels 2 and 3, the pads and every offer", Play});

}  // namespace
}  // namespace playtest
