#pragma once

#include "foundation/ui/BasePopup.h"
#include "meta/Dates.h"
#include "meta/calendars/CalendarFace.h"

namespace meta {

/// The popup of the streak calendar: a day's cash, tripled for an ad, and gems for the number of claims.
class UIDailyRewardManager : public foundation::BasePopup {
public:
    CalendarFace face;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ClaimReward(int times);

    SecondHand secondHand;
};

}  // namespace meta
