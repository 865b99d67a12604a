/*
 * Drives rewarded ads, the countdown to an interstitial and the remote ads flag through a running
 * mode. A test asks with Ask, lets simulated time pass with Run or Step, and ends the ad with
 * CloseCard or by waiting. Each reward callback appends its name to `paid`, so that string shows
 * who was paid. The failure switches of the house ads must be set before the load or request they
 * are meant to spoil.
 */
#include "foundation/ModeTest.h"
#include "foundation/save/DailyQuestManagerJson.h"
#include "foundation/save/DailyTasks.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"
#include "foundation/services/AdCard.h"
#include "foundation/services/AdMobManager.h"
#include "foundation/services/RemoteConfigManager.h"
#include "foundation/services/RewardedAd.h"
#include "online/Services.h"
#include "online/local/HouseAds.h"

namespace foundation {
namespace {

using namespace content::widgets;
using engine::Time;
using testing::ElementsAre;
using testing::StartsWith;

class AdsTest : public ModeTest {
protected:
    // The cast to a reference throws std::bad_cast if another ad service is installed, so a wrong
    // setup fails at once.
    static online::HouseAds& House() { return dynamic_cast<online::HouseAds&>(*online::Services::Get().ads); }
    static UIInterManager& Countdown() { return *UIInterManager::Instance(); }
    static bool IsCounting() { return Countdown().uiInter->ActiveSelf(); }
    /// The idle timer loses a little to rounding at every step, and over minutes ends a few steps late.
    void StepUntilCounting() {
        // Gives up after half a second's worth of steps, so callers must still check IsCounting
        // themselves.
        for (int step = 0; step < engine::Time::kStepsPerSecond / 2 && !IsCounting(); ++step) Step();
    }

    // The name is captured by value because the callback runs after Ask has returned.
    bool Ask(std::string name) {
        return ShowRewardedAd(*mode, [this, name] { paid += name; });
    }
    void CloseCard() {
        AdCard::Instance()->closeButton->clicked.Emit();
        Step(4);
    }

    std::string paid;
};

TEST_F(AdsTest, ARewardGoesOnlyToTheRequestThatShowedItsAd) {
    Ask("skipped");
    // Closing at 2.5 seconds is too early to earn anything: `paid` is still empty further down.
    Run(2.5f);
    CloseCard();

    House().failShows = true;
    Ask("failed");
    Step(4);
    // Reset before the next request, which has to open normally.
    House().failShows = false;
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Rewarded ad failed to open full screen content with error : ")));

    EXPECT_TRUE(Ask("watched"));
    // A request made while another ad is up is refused, and its callback must not be paid when
    // that ad ends.
    EXPECT_FALSE(Ask("meanwhile"));
    Run(2.9f);
    EXPECT_EQ(paid, "");
    Run(10);
    EXPECT_EQ(paid, "watched");
}

TEST_F(AdsTest, TheCallBackFormPaysATenthOfASecondLater) {
    ShowRewardedAdCallBack(*mode, [this] { paid += "once"; });
    // The card needs time to open; without these steps the loop below could find none and end at
    // once.
    Step(2);
    while (AdCard::IsShowing()) Step();
    // The reward is due between the fifth and the eighth step after the card has gone.
    Step(5);
    EXPECT_EQ(paid, "");
    Step(3);
    EXPECT_EQ(paid, "once");
}

TEST_F(AdsTest, AnAdStopsTheClockEvenAcrossASceneLoadAndPaysNobodyWhoIsGone) {
    // A scale other than 1 tells restoring the earlier value apart from a plain reset to 1.
    Time::SetScale(1.5f);
    Ask("first");
    Run(1);
    EXPECT_EQ(Time::Scale(), 0);
    CloseCard();
    EXPECT_EQ(Time::Scale(), 1.5f);

    Ask("gone");
    Run(1);
    // The requester's scene goes while its ad is up. The clock stays at 0 until the ad ends, then
    // runs at 1 and not at the old 1.5.
    Travel("Bare");
    EXPECT_EQ(Time::Scale(), 0);
    Run(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(paid, "");
}

TEST_F(AdsTest, FailedLoadsAreLoggedAndTheGameGoesOnWithoutAds) {
    // Set in the launch callback so that the loads made at the start already fail.
    Launch([] { House().failLoads = true; });
    EXPECT_FALSE(Ask("never"));
    AdMobManager::Instance()->ShowInterstitialAd();
    EXPECT_THAT(TakeErrors(), ElementsAre("interstitial ad failed to load an ad with error : no fill",
                                          "Rewarded ad failed to load an ad with error : no fill",
                                          "Interstitial ad is not ready yet."));
}

TEST_F(AdsTest, OnlyButtonsThatAskForItHideWhileAdsAreOff) {
    RemoteConfigManager::Instance()->isUseAds = false;
    for (const bool hides : {false, true}) {
        Object* button = nullptr;
        engine::Build([&] {
            button = &AddButton(*screen, "Offer", At(0, 0), "").Self();
            button->Add<RewardedAdButton>().hideWithoutAds = hides;
        });
        EXPECT_EQ(button->ActiveSelf(), !hides);
    }
}

TEST_F(AdsTest, TheCountdownHoldsThePlayerAndEndsInAnInterstitial) {
    // The idle time is approached in two parts to show that counting doesn't begin early.
    Run(Countdown().timeToActivePopup - 0.2f);
    EXPECT_FALSE(IsCounting());
    Run(0.2f);
    StepUntilCounting();
    // Each number is read in the middle of its second.
    Run(0.5f);
    // Read at about 0.5, 1.5 and 2.5 seconds into the count, which gives 2, 1 and 0.
    for (const char* shown : {"2", "1", "0"}) {
        EXPECT_EQ(Countdown().timerText->Value(), shown);
        EXPECT_TRUE(IsCounting() && avatar->IsStopped());
        Run(1);
    }
    EXPECT_FALSE(IsCounting() || avatar->IsStopped());
    EXPECT_EQ(mode->interstitials, 1);

    // The first click comes too soon and leaves the card up; a second later the same click closes
    // it.
    CloseCard();
    EXPECT_TRUE(AdCard::IsShowing());
    Run(1);
    CloseCard();
    EXPECT_FALSE(AdCard::IsShowing());
}

TEST_F(AdsTest, TheCountdownWaitsForPanelsBeginnersAndTheRemoteFlag) {
    // Each entry pairs a flag with the value that holds the countdown back. The loop puts the
    // opposite value back, so every reason is tried alone.
    const std::pair<bool*, bool> reasons[] = {{&Countdown().isActiveOtherUI, true},
                                              {&mode->allowsInterstitials, false},
                                              {&RemoteConfigManager::Instance()->isUseAds, false}};
    Run(Countdown().timeToActivePopup - 1);
    for (const auto& [flag, value] : reasons) {
        *flag = value;
        // Two seconds would pass the one that was left, so only the reason can be stopping the
        // count.
        Run(2);
        EXPECT_FALSE(IsCounting());
        *flag = !value;
    }
    // The idle time gathered earlier isn't lost: about one more second is enough, not the whole
    // wait again.
    Run(1);
    StepUntilCounting();
    ASSERT_TRUE(IsCounting());

    // A panel that opens now doesn't stop it, and keeps its hold on the avatar afterwards.
    Countdown().isActiveOtherUI = true;
    Run(Countdown().timeToCallInter + 0.5f);
    EXPECT_TRUE(AdCard::IsShowing() && avatar->IsStopped());
}

// The pool and the puzzle have no daily quests of their own: what is watched there counts for the hotel's.
TEST_F(AdsTest, AnAdWatchedWhereNoQuestsListenCountsForTheHotels) {
    // The levels on either side of the limit: one below it the saved count stays at 1, at the
    // limit it becomes 2.
    for (const int level : {kDailyTaskLevel - 1, kDailyTaskLevel}) {
        SCOPED_TRACE(level);
        UserJson user;
        user.hotelList.push_back({.level = level});
        RecordFile(UserJson::kFileName).Create(user);
        DailyQuestManagerJson quests;
        quests.spaceDailyQuestJsons.push_back(
            {.nameSpace = kHotelNameSpace,
             .dailyQuestJsons = {{.idQuest = kWatchAdsQuest, .amountCompleteQuest = 3, .manyDid = 1}}});
        RecordFile(DailyQuestManagerJson::kFileName).Create(quests);

        EXPECT_TRUE(Ask("watched"));
        Run(4);
        CloseCard();
        Run(1);
        ASSERT_EQ(paid, "watched");
        // Emptied so that the second round can't pass on the first round's reward.
        paid.clear();

        // Read again from disk, so the check covers what was saved and not only what was in
        // memory.
        ASSERT_TRUE(RecordFile(DailyQuestManagerJson::kFileName).Load(quests));
        EXPECT_EQ(quests.GetSpace(kHotelNameSpace)->dailyQuestJsons.front().manyDid, level < kDailyTaskLevel ? 1 : 2);
    }
}

}  // namespace
}  // namespace foundation
