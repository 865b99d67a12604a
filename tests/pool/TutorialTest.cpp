/*
 * Plays the pool's tutorial with a bot and checks what stays away while it is pending, when the
 * camera pans, and that the lessons can be finished from odd starting states. A test brings the
 * pool up with Crash or Enter, lets game time pass through the bot, and then reads the managers
 * directly. The last two tests hand the playing over to SpaKeeper and look only at what the player
 * is left with.
 */
#include "foundation/player/CameraFollow.h"
#include "playtest/Controls.h"
#include "playtest/SpaKeeper.h"
#include "pool/PoolTest.h"
#include "pool/cleaning/Pipes.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/items/Items.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

using testing::SizeIs;

TEST_F(PoolTest, TheSpaHoldsBackWhileTheTutorialIsPending) {
    Crash();
    bot.Wait(150);
    StandOn(Dispenser(HoldObjectEnum::Towel));
    bot.Wait(2);

    EXPECT_EQ(Hands().HoldAmount(), 0);
    EXPECT_THAT(GuestSpawner::Instance()->guestCouples, SizeIs(1));
    EXPECT_THAT(engine::FindAll<SneakerController>(), SizeIs(1));
    EXPECT_THAT(engine::FindAll<ThiefController>(), SizeIs(1));
    EXPECT_FALSE(LongestDirty(bot.See<PipelineManager>()->listPipes));
    EXPECT_FALSE(ItemAdsManager::Instance()->Spawned());
    EXPECT_FALSE(playtest::IsShown("Sneaker"));
}

TEST_F(PoolTest, TheFirstVisitPansToTheDeskOnceTheLoadingPanelIsGone) {
    const auto isPanning = [] { return !foundation::CameraFollow::Instance()->IsRunning(); };
    Crash();
    EXPECT_TRUE(isPanning());
    bot.Wait(1.5f);
    EXPECT_FALSE(isPanning());
    // The same question is asked right after entering, but now on a second visit, so a pan that
    // did not remember the first would show up here.
    bot.Quit();
    Crash();
    EXPECT_FALSE(isPanning());
}

TEST_F(PoolTest, TheTutorialCanBeFinishedWithWhatAnEarlierVisitBought) {
    Enter({{"TutPool", 0},
           {"ReceptionPoolUnlock", 1},
           {"PoolBedUnlock1", 1},
           {"MudBathUnlock1", 1},
           {"SaunaUnlock1", 1},
           {"CleanerPool", 1},
           {"CleanerPoolUnlock1", 1},
           {"LoaderUnlock0", 1},
           {"LoaderUnlock1", 1}});
    playtest::SpaKeeper(bot).FinishTutorial();
    EXPECT_EQ(Hands().maxSlotAmount, 3);
}

TEST_F(PoolTest, ASpareTowelDoesNotKeepThePlayerFromTheStones) {
    Crash();
    // The hook must run the step itself, and looks at the result only afterwards. Once a towel is
    // in hand the condition fails, so the player is sent back just for a spare.
    bot.aroundStep = [](const auto& step) {
        step();
        // As if the player had gone back for another while the couple lay in the sun.
        if (Seat(0).isFilled && Hands().HoldAmount() == 0)
            Player().Self().SetPosition(Dispenser(HoldObjectEnum::Towel).Position());
    };
    playtest::SpaKeeper(bot).FinishTutorial();
    EXPECT_EQ(Hands().CountOf(HoldObjectEnum::Towel), 1);
}

}  // namespace

}  // namespace pool
