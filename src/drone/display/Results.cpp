/*
 * Runs the popups that offer a rewarded ad. A click leads to WatchRewardAd, whose callback ends in
 * the WatchDone of the concrete popup: win and lose pay coins there, while the time-out popup
 * closes itself and extends the game.
 */
#include "drone/display/Results.h"

#include <fmt/format.h>

#include "drone/board/GameplayController.h"
#include "drone/display/GameplayUIController.h"
#include "drone/stores/CenterGameData.h"
#include "drone/stores/CenterPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedAd.h"

namespace drone {

void AdOffer::OnCreate() { adClaimBtn->clicked.Connect(this, &AdOffer::WatchRewardAd); }

void AdOffer::WatchRewardAd() {
    // Disabled before the ad is requested, so that a second click can't ask for another.
    adClaimBtn->SetInteractable(false);
    foundation::ShowRewardedAd(*this, [this] { WatchDone(); });
}

void ResultPopup::OnCreate() {
    AdOffer::OnCreate();
    levelText->Set(LevelTitle(CenterGameData::Instance()->playLevel));
    Show(CoinsAtOnce());
}

void ResultPopup::WatchDone() {
    Invoke("Reward", 0.1f, [this] {
        CenterPlayerData::Instance()->AddCoin(CoinsForAd());
        Show(CoinsForAd());
        coinTextRewardPupup->Set(paid);
        rewardPopup->SetActive(true);
    });
}

void ResultPopup::Show(int coins) {
    // A win worth 10 coins shows +10 at first; its ad adds 20, which makes +30.
    paid += coins;
    jigsawText->Set(fmt::format("+{}", paid));
}

int UIWin::CoinsAtOnce() const { return GameplayController::Instance()->WinCoins(); }

int UILose::CoinsForAd() const { return 2 * GameplayController::Instance()->GetWinCoin(); }

void UITimeOut::WatchDone() {
    GameplayUIController::Instance()->ActiveTimeOutUI(false);
    GameplayController::Instance()->MoreTime(moreTime);
}

}  // namespace drone
