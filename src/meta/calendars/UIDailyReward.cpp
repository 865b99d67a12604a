/*
 * Runs the login calendar from two preferences, the number of days claimed and the time of the
 * last claim. The number doubles as the index of the next day's reward, and at seven the calendar
 * is finished. Each refresh derives the status, the face and the opener's visibility from these,
 * so a claim only has to write them.
 */
#include "meta/calendars/UIDailyReward.h"

#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedAd.h"
#include "meta/calendars/CalendarTables.h"

namespace meta {
namespace {

using engine::Clock;
using engine::Prefs;

constexpr std::string_view kDaysKey = "DayLoginPool";
constexpr std::string_view kLastClaimKey = "LastClaimTime";

int ManyDay() { return std::clamp(Prefs::GetInt(kDaysKey), 0, kCalendarDays); }

bool IsClaimAll() { return ManyDay() == kCalendarDays; }

bool CanClaim() {
    const auto last = StoredDate(kLastClaimKey, engine::DateTime::kDefaultPattern);
    // Compares with today's midnight, not with 24 hours: a claim at 23:50 allows the next one ten
    // minutes later.
    return !IsClaimAll() && (!last || *last < Clock::Today());
}

std::string GetTimeToNextClaim() {
    if (IsClaimAll()) return "All gifts claimed!";
    return CanClaim() ? "Can Claim Now" : "Next gift   " + TimeToMidnight();
}

}  // namespace

void UIDailyReward::OnCreate() {
    face.claimButton->clicked.Connect(*this, [this] { Claim(1); });
    face.claimAdButton->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { Claim(2); }); });
    for (const CalendarGift& gift : face.gifts) {
        // The handler keeps a reference to the element itself, so `face.gifts` must not be resized
        // after this.
        gift.button->clicked.Connect(*this, [&gift] { gift.ClaimGift(ManyDay()); });
    }
}

void UIDailyReward::OnUpdate() {
    if (secondHand.HasMoved() || isOpen) Refresh();
    dailyRewardBtn->SetActive(hasGiftsLeft && isUnlocked());
}

void UIDailyReward::Refresh() {
    const int manyDay = ManyDay();
    // The last box opens with the last day, and must not be lost with the button.
    hasGiftsLeft = !IsClaimAll() || face.HasClaimableGift(manyDay);
    face.Show(manyDay, CanClaim() ? DayStatus::Claimable : DayStatus::UnClaimable, manyDay);
    if (isOpen) face.timeTxt->Set(GetTimeToNextClaim());
}

void UIDailyReward::Claim(int times) {
    // Checked again because an ad reports back later. It also keeps the index below 7. The row is
    // read before the count goes up: with 2 days claimed, row 2 is paid and 3 is stored.
    if (!CanClaim()) return;
    const DayRewardSo& day = RewardSo::Load().dayRewardSos.at(ManyDay());
    Prefs::SetString(kLastClaimKey, Clock::Now().Format());
    Prefs::SaveInt(kDaysKey, ManyDay() + 1);
    Present({.cash = day.cashAmount, .gems = day.gemAmount}, times);
}

}  // namespace meta
