#pragma once

#include "meta/Reward.h"
#include "meta/Vocabulary.h"

namespace meta {

enum class DayStatus { UnClaimable, Claimable, Claimed };

/// The two frames that tell a cell's or a gift's status. One that is still out of reach shows neither.
struct StatusFrames {
    Ref<Object> claimableFrame;
    Ref<Object> claimedFrame;

    void SetDayStatus(DayStatus status) const {
        claimableFrame->SetActive(status == DayStatus::Claimable);
        claimedFrame->SetActive(status == DayStatus::Claimed);
    }
};

/// A gift on a calendar's bar, which can be taken once, when enough days have been claimed.
struct CalendarGift {
    int daysNeeded = 0;
    Reward reward;
    /// The preference that is 1 once it has been taken.
    std::string key;
    Ref<engine::Button> button;
    StatusFrames frames;

    DayStatus Status(int daysClaimed) const;
    /// Nothing unless it is claimable.
    void ClaimGift(int daysClaimed) const;
};

/// What the two calendars look alike in: a week of cells, two buttons to claim with, and a bar of gifts.
struct CalendarFace {
    std::vector<StatusFrames> days;
    Ref<engine::Text> timeTxt;
    Ref<engine::Button> claimButton;
    /// Multiplies the claim for an ad.
    Ref<engine::Button> claimAdButton;
    /// The mark on the calendar's opener.
    Ref<Object> badge;

    // The bar is optional.
    Ref<engine::Image> progress;
    Ref<engine::Text> countText;
    /// One for each day, shown once so many are claimed.
    std::vector<Ref<Object>> points;
    std::vector<CalendarGift> gifts;

    /// `currentDay` has that status; those before it are claimed, and those after it out of reach.
    void Show(int currentDay, DayStatus status, int daysClaimed) const;
    bool HasClaimableGift(int daysClaimed) const;
};

}  // namespace meta
