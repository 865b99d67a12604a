/*
 * Plays the lessons: the step list with its dialogues, the introductions, and the markers and
 * arrows that show the way. Enter marks the lessons as past, so StartListAt brings the list back
 * at a chosen step. A step shows its panel, the panel sends the camera to a target while the
 * player is held, and reaching the goal opens the next step.
 */
#include "HotelTest.h"
#include "engine/ui/Text.h"
#include "foundation/guidance/Guidance.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/toilets/ToiletController.h"
#include "hotel/tutorial/Dialogue.h"
#include "hotel/tutorial/Introductions.h"
#include "hotel/tutorial/TutZone1.h"
#include "hotel/tutorial/TutorialSteps.h"
#include "playtest/Controls.h"
#include "playtest/Walk.h"

namespace hotel {
namespace {

namespace guidance = foundation::guidance;
using playtest::IsShown;

class Tutorial : public HotelTest {
protected:
    /// Starts again with the step list on, and all steps before this one done.
    void StartListAt(int step) {
        // The finished steps are written before the crash, which commits them, so that the new
        // launch resumes at the given step.
        for (int done = 0; done < step; ++done) Writer().SaveToutorial(done, 1);
        Crash();
        // The launch creates the list anew, so the switch has to be set after it; set earlier, it
        // would be lost with the old instance.
        TutorialSteps::Instance()->isTuTorial = true;
    }
};

TEST_F(Tutorial, TheStepListLeadsToTheDeskAndFreesThePlayer) {
    Enter();
    bus::Send(keys::DoneClean);
    playtest::TapButton(bot, "GoReceptionDesk/Go");
    EXPECT_TRUE(Player().IsStopped());
    // The player is held while the camera looks at the desk, and must be free once that look of
    // about two seconds is over.
    bot.Wait(2.1f);
    EXPECT_FALSE(Player().IsStopped());
    EXPECT_TRUE(IsCameraOnPlayer());

    Player().Self().SetPosition(TutZone1::Instance()->deskPlace->Position());
    playtest::WaitUntilShown(bot, keys::step::kGoToBuyPoint, 20);
    EXPECT_EQ(Writer().userJson.toutorials.at(TutorialSteps::kGoToReceptionDesk).isDone, 1);
}

TEST_F(Tutorial, TheStepListResumesAtTheFirstOpenStepAndEndsWithTheDeskPaying) {
    Enter([](Record& record) { record.zones[0].rooms[1].isOpened = 1; });
    StartListAt(TutorialSteps::kGoToMoneyCollector);
    bot.Wait(1.5f);
    const DeskManager& desk = *Hotel().deskManager;
    EXPECT_TRUE(desk.doingTut);

    StandOn(*desk.moneyCollector);
    // The new hotel's 100 and the 100 that the lesson lays on the desk's pile make 200.
    EXPECT_EQ(Game().Cash(), 200);
    EXPECT_TRUE(IsShown(keys::step::kGoToBuyPointRoom3Part2));
    StandOn(*Room(2).buyPoint);
    bot.Wait(1);
    // Buying the third room ends the list, and with it the state in which the desk withholds the
    // guests' payments.
    EXPECT_FALSE(desk.doingTut);
}

TEST_F(Tutorial, EachStepOfTheListStartsWithTheOpeningBarAndItsDialogueShowsTheWay) {
    using enum TutorialSteps::Step;
    namespace panel = keys::step;
    // The scene gives the last two panels to the hint for a beginner without cash, so here they get their kinds back.
    const std::tuple<TutorialSteps::Step, const char*, DialogueKind> cases[] = {
        {kGoToReceptionDesk, panel::kGoReceptionDesk, DialogueKind::GotoReceptionDesk},
        {kGoToBuyPoint, panel::kGoToBuyPoint, DialogueKind::GoToBuyPoint},
        {kGoToBuyPointRoom3, panel::kGoToBuyPointRoom3, DialogueKind::GoToBuyPointRoom3},
        {kGoToMoneyCollector, panel::kGoToMoneyCollector, DialogueKind::GoToMoneyCollector},
        {kGoToBuyPointRoom3Part2, panel::kGoToBuyPointRoom3Part2, DialogueKind::GoToBuyPointRoom3Part2},
    };
    Enter();
    for (const auto& [step, name, kind] : cases) {
        SCOPED_TRACE(name);
        StartListAt(step);
        auto& dialogue = playtest::WaitUntilShown(bot, name, 2).Require<Dialogue>();
        dialogue.kind = kind;
        dialogue.Doing();
        bot.Wait(1);
        const Ref<Object> target = TutorialSteps::Instance()->toutorialObject.at(step);
        // One second in, the look is still going on: the panel is closed, the target is shown and
        // the player is held. At 2.1 seconds in all, the player has to be free again.
        EXPECT_FALSE(IsShown(name));
        EXPECT_TRUE(target->ActiveInHierarchy());
        EXPECT_EQ(foundation::CameraFollow::Instance()->camTarget, target);
        EXPECT_TRUE(Player().IsStopped());
        bot.Wait(1.1f);
        EXPECT_FALSE(Player().IsStopped());
    }
}

TEST_F(Tutorial, TheListWelcomesAndTheDeskPaysNothingMeanwhile) {
    Enter();
    StartListAt(TutorialSteps::kWelcome);
    playtest::WaitUntilShown(bot, keys::step::kWelcome, 4);
    playtest::WalkTo(bot, *TutZone1::Instance()->deskPlace);
    // A dirty room shows that guests have stayed and gone, so the empty pile checked below does
    // not come from a lack of guests.
    bot.WaitUntil("the first guests have left", [] { return Room(0).IsDirty(); });
    bot.Step(2);
    EXPECT_EQ(Hotel().deskManager->moneyCollector->SumMoney(), 0);
    EXPECT_FALSE(Player().IsStopped());
}

TEST_F(Tutorial, RunningOutOfCashOnTheThirdRoomLeadsToTheCashLesson) {
    // 5 is too little for the third room, so the purse runs dry while the avatar stands on its
    // pad.
    Enter([](Record& record) { record.cashAmount = 5; });
    StartListAt(TutorialSteps::kGoToBuyPointRoom3);
    playtest::WaitUntilShown(bot, keys::step::kGoToBuyPointRoom3, 2);
    playtest::TapButton(bot, "GoToBuyPointRoom3/Go");
    playtest::WalkTo(bot, Room(2).buyPoint->Self());
    playtest::WaitUntilShown(bot, keys::step::kGoToMoneyCollector, 2);
    EXPECT_EQ(Hotel().deskManager->moneyCollector->SumMoney(), 100);
}

TEST_F(Tutorial, ThePaperReminderWaitsForAnIntroductionAndComesBackAfterIt) {
    Enter([](Record& record) { record.expAmount = 10; });
    // Enter marks this lesson as past, and here it has to be open again.
    engine::Prefs::SaveInt("fistTime", 0);
    Zone(0).toiletController->buyPoint->Complete();
    bot.Wait(4);
    Introductions::Instance()->TutCompass();
    // Ten seconds is longer than the reminder's 8, so a reminder that did not wait for the
    // introduction would move the camera within this loop.
    for (int second = 0; second < 10; ++second) {
        bot.Wait(1);
        ASSERT_TRUE(IsCameraOnPlayer());
    }
    playtest::TapButton(bot, "CompassIntroduction/GotIt");
    // The advice that comes back may have its own look at what it speaks of first.
    const float looked = bot.WaitUntil("the camera is with the player", IsCameraOnPlayer, 2);
    // The time until the camera is back is added, so the 8 seconds are counted from the tap that
    // closed the introduction.
    EXPECT_NEAR(looked + bot.WaitUntil("the toilet is shown again", [] { return !IsCameraOnPlayer(); }), 8, 0.2);
}

TEST_F(Tutorial, ATapCompletesALineAndTheNextMovesOn) {
    Enter();
    const auto dialogue = bot.See<Dialogue>();
    dialogue->kind = DialogueKind::Welcome1;
    dialogue->speed = 0.5f;
    dialogue->lines = {"é<cash>!", "Bye"};
    dialogue->Self().SetActive(true);
    // At half a second for each character, 0.6 seconds show two: the accented letter counts as one
    // although it takes two bytes, and the tag counts as one and is never shown in part.
    bot.Wait(0.6f);
    EXPECT_EQ(dialogue->text->Value(), "é<cash>");

    // The first tap completes the line, the second starts the next one with its first letter, and
    // the third completes that. The fourth, below, closes the dialogue.
    for (const char* shown : {"é<cash>!", "B", "Bye"}) {
        bot.Tap({270, 500});
        EXPECT_EQ(dialogue->text->Value(), shown);
    }
    bot.Tap({270, 500});
    EXPECT_FALSE(dialogue->Self().ActiveSelf());
}

TEST_F(Tutorial, AMarkerFromThePoolStartsAfresh) {
    Enter();
    auto& marker = guidance::ShowRegisteredMarker(Player().Self());
    auto& arrow = guidance::ShowArrow(Player().Self(), Room(0).Self());
    arrow.SetDestination(marker);
    bot.Step(2);
    // The marker's arrow is hidden at this point, and that is the state which must not cling to it
    // when it is used again.
    EXPECT_FALSE(marker.arrow->ActiveSelf()) << "the player stands on it";
    guidance::MarkersDone();
    bot.Step(2);
    EXPECT_FALSE(arrow.Self().ActiveSelf());

    // The same address proves that the marker came from the pool and was not made anew.
    ASSERT_EQ(&guidance::ShowMarker(Room(0).Self()), &marker);
    // The first use was registered and this one is not, so closing the registered markers must
    // leave it on show.
    guidance::CloseRegisteredMarkers();
    bot.Step(2);
    EXPECT_TRUE(marker.arrow->ActiveInHierarchy());
    EXPECT_TRUE(marker.potisions.at(guidance::kPlaceStyle)->ActiveInHierarchy());
}

}  // namespace

}  // namespace hotel
