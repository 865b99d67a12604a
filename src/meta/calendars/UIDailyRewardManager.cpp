/*
 * Connects the streak calendar's popup to DailyRewardData, which holds all the progress; the popup
 * itself only draws and pays. Each update first lets the day move on and then draws it, so a
 * passed midnight shows at once.
 */
#include "meta/calendars/UIDailyRewardManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedAd.h"
#include "meta/calendars/CalendarTables.h"
#include "meta/calendars/DailyRewardData.h"

namespace meta {

using Data = DailyRewardData;

void UIDailyRewardManager::OnCreate() {
    Data::InitializeRewards();
    face.claimButton->clicked.Connect(*this, [this] { ClaimReward(1); });
    face.claimAdButton->clicked.Connect(
        *this, [this] { foundation::ShowRewardedAdCallBack(*this, [this] { ClaimReward(3); }); });
    for (const CalendarGift& gift : face.gifts) {
        gift.button->clicked.Connect(*this, [&gift] { gift.ClaimGift(Data::ClaimedDayCount()); });
    }
}

// Also while it is hidden, for the sake of the mark on its opener.
void UIDailyRewardManager::OnUpdate() {
    if (!secondHand.HasMoved() && !IsShown()) return;
    Data::CheckCurrentDayClaimed();
    face.Show(Data::CurrentDay(), Data::CurrentStatus(), Data::ClaimedDayCount());
    if (IsShown()) face.timeTxt->Set(Data::GetTimeUntilNextReward());
}

void UIDailyRewardManager::ClaimReward(int times) {
    // ClaimedReward refuses a second claim of the same day, so cash is paid once. It doesn't
    // advance the day, which is why CurrentDay still gives the row just claimed.
    if (Data::ClaimedReward()) Present({.cash = StreakSo::Load().rewardAmounts.at(Data::CurrentDay())}, times);
}

}  // namespace meta
