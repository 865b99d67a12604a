#pragma once

#include "foundation/ui/UICtrl.h"
#include "meta/Dates.h"
#include "meta/calendars/CalendarFace.h"

namespace meta {

/// The login calendar of the hotel and the pool: the next day's reward once a date, doubled for an ad, until the week
/// has been claimed. All its state is in the preferences, so a claim in one mode counts in the other.
class UIDailyReward : public foundation::UICtrl {
public:
    CalendarFace face;
    /// The opener. It shows once `isUnlocked` holds, and for as long as there is something left to take.
    Ref<Object> dailyRewardBtn;
    std::function<bool()> isUnlocked;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Refresh();
    void Claim(int times);

    SecondHand secondHand;
    bool hasGiftsLeft = false;
};

}  // namespace meta
