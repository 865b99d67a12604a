/*
 * Shows a calendar's week and its bar of gifts, and hands out the gifts. Each gift's status is
 * worked out anew from its preference and the days claimed, so frames, badge and claim follow the
 * same rule.
 */
#include "meta/calendars/CalendarFace.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedAd.h"
#include "meta/calendars/CalendarTables.h"

namespace meta {

using enum DayStatus;

DayStatus CalendarGift::Status(int daysClaimed) const {
    // Comes first, so a taken gift stays claimed even when `daysClaimed` is back below its
    // threshold.
    if (engine::Prefs::GetInt(key) == 1) return Claimed;
    return daysClaimed >= daysNeeded ? Claimable : UnClaimable;
}

void CalendarGift::ClaimGift(int daysClaimed) const {
    if (Status(daysClaimed) != Claimable) return;
    // Marked as taken before it is paid, so a second call finds it claimed and pays nothing.
    engine::Prefs::SaveInt(key, 1);
    Present(reward);
}

void CalendarFace::Show(int currentDay, DayStatus status, int daysClaimed) const {
    for (int day = 0; day < std::ssize(days); ++day) {
        // With `currentDay` at 2, cells 0 and 1 are claimed, cell 2 takes `status`, and the rest
        // are out of reach.
        days[day].SetDayStatus(day < currentDay ? Claimed : day == currentDay ? status : UnClaimable);
    }
    claimButton->SetInteractable(status == Claimable);
    claimAdButton->SetInteractable(status == Claimable);
    claimAdButton->Self().SetActive(foundation::IsUseAds());
    badge->SetActive(status == Claimable || HasClaimableGift(daysClaimed));

    if (!progress) return;
    // The cast avoids integer division, which would leave the bar empty until the seventh day;
    // three days fill 3/7 of it.
    progress->fillAmount = engine::Clamp01(static_cast<float>(daysClaimed) / kCalendarDays);
    countText->Set(daysClaimed);
    for (int day = 0; day < std::ssize(points); ++day) points[day]->SetActive(day < daysClaimed);
    for (const CalendarGift& gift : gifts) gift.frames.SetDayStatus(gift.Status(daysClaimed));
}

bool CalendarFace::HasClaimableGift(int daysClaimed) const {
    return std::ranges::any_of(gifts, [&](const CalendarGift& gift) { return gift.Status(daysClaimed) == Claimable; });
}

}  // namespace meta
