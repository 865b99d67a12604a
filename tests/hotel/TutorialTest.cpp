#include "HotelTest.h"
#include "engine/ui/Text.h"
#include "foundation/guidance/Guidance.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/tutorial/Dialogue.h"
#include "hotel/tutorial/TutZone1.h"
#include "hotel/tutorial/TutorialSteps.h"
#include "playtest/Controls.h"

namespace hotel {
namespace {

namespace guidance = foundation::guidance;
using playtest::IsShown;
using Tutorial = HotelTest;

TEST_F(Tutorial, TheStepListLeadsToTheDeskAndFreesThePlayer) {
    Enter();
    bus::Send(keys::DoneClean);
    playtest::TapButton(bot, "GoReceptionDesk/Go");
    EXPECT_TRUE(Player().IsStopped());
    bot.Wait(2.1f);
    EXPECT_FALSE(Player().IsStopped());
    EXPECT_TRUE(IsCameraOnPlayer());

    Player().Self().SetPosition(TutZone1::Instance()->deskPlace->Position());
    playtest::WaitUntilShown(bot, keys::step::kGoToBuyPoint, 20);
    EXPECT_EQ(Writer().userJson.toutorials.at(TutorialSteps::kGoToReceptionDesk).isDone, 1);
}

TEST_F(Tutorial, TheStepListResumesAtTheFirstOpenStepAndEndsWithTheDeskPaying) {
    Enter([](Record& record) { record.zones[0].rooms[1].isOpened = 1; });
    for (int step = 0; step < TutorialSteps::kGoToMoneyCollector; ++step) Writer().SaveToutorial(step, 1);
    TutorialSteps::Instance()->isTuTorial = true;
    TutorialSteps::Instance()->Toutorial();
    const DeskManager& desk = *Hotel().deskManager;
    EXPECT_TRUE(desk.doingTut);

    StandOn(*desk.moneyCollector);
    EXPECT_EQ(Game().Cash(), 200);
    EXPECT_TRUE(IsShown(keys::step::kGoToBuyPointRoom3Part2));
    StandOn(*Room(2).buyPoint);
    bot.Wait(1);
    EXPECT_FALSE(desk.doingTut);
}

TEST_F(Tutorial, ATapCompletesALineAndTheNextMovesOn) {
    Enter();
    const auto dialogue = bot.See<Dialogue>();
    dialogue->kind = DialogueKind::Welcome1;
    dialogue->speed = 0.5f;
    dialogue->lines = {"é<cash>!", "Bye"};
    dialogue->Self().SetActive(true);
    bot.Wait(0.6f);
    EXPECT_EQ(dialogue->text->Value(), "é<cash>");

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
    EXPECT_FALSE(marker.arrow->ActiveSelf()) << "the player stands on it";
    guidance::MarkersDone();
    bot.Step(2);
    EXPECT_FALSE(arrow.Self().ActiveSelf());

    ASSERT_EQ(&guidance::ShowMarker(Room(0).Self()), &marker);
    guidance::CloseRegisteredMarkers();
    bot.Step(2);
    EXPECT_TRUE(marker.arrow->ActiveInHierarchy());
    EXPECT_TRUE(marker.potisions.at(guidance::kPlaceStyle)->ActiveInHierarchy());
}

}  // namespace

}  // namespace hotel
