/*
 * Builds two calendars of seven days, one of welcome gifts and one for the daily streak. Both read
 * their rewards from a table and fill a CalendarFace, through which their controller reaches the
 * widgets. Cells, claim buttons and gift bar come from the same helpers, and gifts can be added
 * only once AddGiftBar has returned the track they stand on.
 */
#include <algorithm>

#include "content/scenes/meta/Hoards.h"
#include "content/scenes/meta/daily/Daily.h"
#include "content/scenes/shared/PanelFrame.h"
#include "meta/calendars/CalendarTables.h"
#include "meta/calendars/UIDailyReward.h"
#include "meta/calendars/UIDailyRewardManager.h"

namespace content::metascene {
namespace {

using meta::CalendarFace;
using meta::kCalendarDays;
using meta::Reward;

// The size without a gift bar; with one, the sheet is 270 taller, which makes 1580.
constexpr Vec2 kSheet{940, 1310};
constexpr float kBarHeight = 270;
// Shared by the bar and OnTrack, so that points and gifts line up with the fill.
constexpr float kTrackWidth = 630;

// Gives something like "<cash>500 <gem>5", one amount alone, or an empty string when both are
// zero. The single space matters to AddGift, which breaks the line there.
std::string Amounts(const Reward& reward) {
    const std::string cash = reward.cash > 0 ? fmt::format("<cash>{}", reward.cash) : "";
    const std::string gems = reward.gems > 0 ? fmt::format("<gem>{}", reward.gems) : "";
    return cash.empty() || gems.empty() ? cash + gems : cash + " " + gems;
}

/// Six small cells, and a wide one for the last day.
void AddDay(CalendarFace& face, Object& body, std::string_view heading, const Reward& reward, Tone tone) {
    // The day is the number of cells already there, so cells must be added in order. It also sets
    // the size of the heap in the picture.
    const int day = static_cast<int>(face.days.size());
    const bool isLast = day == kCalendarDays - 1;
    // Three columns at -290, 0 and 290, with rows going down from 980 by 300. Day 4, the fifth
    // cell, lands at (0, 680). The last day has the bottom row to itself.
    const float x = 290 * static_cast<float>(day % 3 - 1);
    const int row = day / 3;
    const float y = 300 * static_cast<float>(2 - row) + 380;
    const Place place = isLast ? Bottom(0, y + 18, 850, 244) : Bottom(x, y, 270, 280);
    // A reward with both cash and gems is pictured as cash, though its text names both.
    const Sprite picture = reward.cash > 0 ? hoards::Cash(day) : hoards::Gems(day);

    const Tile tile = AddTile(body, fmt::format("Day{}", day + 1), place, heading, picture, Amounts(reward),
                              isLast ? Tone::Yellow : tone);
    if (isLast) {
        // The wide cell has room for its picture on the left and larger text beside it.
        tile.icon.Area().SetPlace(Left(210, 6, 300, 220));
        tile.heading.Sized(50).Area().SetPlace(At(170, 56, 420, 64));
        tile.amount.Sized(64).Area().SetPlace(At(170, -28, 440, 84));
    }
    PopIn(tile.root, 0.05f * static_cast<float>(day + 1));

    const Sprite rim = Sprite::Box(44, Color::Clear()).Bordered(10, ShadesOf(Tone::Green).main);
    Object& today = AddImage(tile.root, "Today", Stretch(-7), rim).Self();
    Pulse(*AddTag(today, Top(0, 2, 150, 46), "TODAY", Tone::Green).Self().Parent());
    face.days.push_back({today, AddCover(tile.root, "Claimed", icons::Tick())});
}

void AddClaimButtons(CalendarFace& face, Object& body, Button& opener, int times) {
    // The badge sits on the button that opens the calendar, not in the panel.
    face.badge = BadgeOf(opener);
    face.timeTxt = AddNote(body, Bottom(0, 215, 800, 64), "", 44).Named("Time");
    Object& buttons = AddRow(body, Bottom(0, 80), 30);
    face.claimButton = AddButton(buttons, "Claim", Sized(400, 144), "🎁 Claim");
    // Here the factor just goes into the button's words.
    face.claimAdButton = AddButton(buttons, "Ads", Sized(400, 144), fmt::format("<ad>Claim x{}", times), Tone::Blue);
}

// One day is 630 / 7 = 90 along the track, so day 3 is at 270 and day 7 at the far end. The start
// of the track stands for no days at all.
Place OnTrack(int days, float y, float side) {
    return Left(kTrackWidth * static_cast<float>(days) / kCalendarDays, y, side, side);
}

/// Returns the track, on which the gifts stand.
Object& AddGiftBar(CalendarFace& face, Object& body) {
    Object& well = AddWell(body, Top(0, -122, 860, 244));
    Image& badge = AddIcon(well, Left(84, -6, 128, 128), icons::Star());
    face.countText = AddLabel(badge.Self(), At(0, -6, 70, 70), "", 54).Named("Count");
    AddNote(well, Left(84, -90, 130, 40), "days", 30);

    // Half the width is added because the position is that of the bar's middle; its left end is
    // 146 into the well.
    const Bar bar = AddBar(well, "Track", Left(146 + kTrackWidth / 2, -22, kTrackWidth, 40), Tone::Green);
    bar.fill.Area().SetPlace(Stretch(5));
    face.progress = bar.fill;
    for (int day = 1; day <= kCalendarDays; ++day) {
        Object& point =
            AddImage(bar.root, "Point", OnTrack(day, 0, 46), Sprite::Round(kProse).Bordered(4, kInk)).Self();
        // Kept in order of days, so index 0 is day 1.
        face.points.emplace_back(AddImage(point, "Reached", Stretch(4), Sprite::Round(kHighlight)).Self());
        AddLabel(point, At(0, 0), std::to_string(day), 26);
    }
    return bar.root;
}

void AddGift(CalendarFace& face, Object& track, int days, const Reward& reward, std::string key) {
    Object& gift = AddGroup(track, fmt::format("Gift{}", days), OnTrack(days, 80, 124));
    Object& glow = AddRays(gift, Stretch(-50), kHighlight, 6).Self();
    Object& box = AddIcon(gift, Stretch(12), Emoji("🎁")).Self();
    Object& taken = PopIn(AddIcon(gift, At(22, -14, 84, 84), icons::Tick()).Self());
    Bob(box, {0, 6}, 1.6f);

    std::string amounts = Amounts(reward);
    // Puts cash and gems on separate lines, as the label is narrow.
    std::ranges::replace(amounts, ' ', '\n');
    AddLabel(gift, At(0, -142, 150, 72), amounts, reward.cash > 0 ? 27 : 38);
    face.gifts.push_back({days, reward, std::move(key), gift.Add<Button>(), {glow, taken}});
}

}  // namespace

void BuildLoginCalendar(Object& panels, Button& opener, std::function<bool()> isUnlocked, GiftBoxes boxes) {
    const Vec2 size = kSheet + Vec2(0, boxes == GiftBoxes::With ? kBarHeight : 0);
    const auto [calendar, body, popup] =
        AddFramed<meta::UIDailyReward>(panels, "LoginCalendar", "Welcome gifts", size, Tone::Pink);
    Opens(opener, calendar);
    calendar.dailyRewardBtn = opener.Self();
    calendar.isUnlocked = std::move(isUnlocked);

    const meta::RewardSo& table = meta::RewardSo::Load();
    // The table may hold no more than seven days: an eighth would ask for a heap of size 7, which
    // Heap rejects.
    for (const auto& day : table.dayRewardSos) {
        AddDay(calendar.face, body, day.dayName, {day.cashAmount, day.gemAmount}, Tone::Pink);
    }
    AddClaimButtons(calendar.face, body, opener, 2);
    // Without boxes the face has no count, progress, points or gifts, and its controller has to
    // cope with that.
    if (boxes == GiftBoxes::Without) return;
    Object& track = AddGiftBar(calendar.face, body);
    for (const auto& box : table.boxes) {
        // Box ids count from 0 and days on the track from 1, so the box with id 2 stands at day 3.
        AddGift(calendar.face, track, box.id + 1, {box.cashAmount, box.gemAmount},
                fmt::format("DailyWithBox_{}", box.id));
    }
}

void BuildStreakCalendar(Object& panels, Button& opener) {
    const auto [calendar, body, popup] = AddFramed<meta::UIDailyRewardManager>(
        panels, "StreakCalendar", "Daily reward", kSheet + Vec2(0, kBarHeight), Tone::Blue);
    Opens(opener, calendar);

    const meta::StreakSo& table = meta::StreakSo::Load();
    // The table gives bare amounts, so the headings are made here, and it must hold at least seven
    // of them.
    for (int day = 0; day < kCalendarDays; ++day) {
        AddDay(calendar.face, body, fmt::format("Day {}", day + 1), {.cash = table.rewardAmounts[day]}, Tone::Blue);
    }
    AddClaimButtons(calendar.face, body, opener, 3);
    Object& track = AddGiftBar(calendar.face, body);
    for (const auto& gift : table.gifts) {
        // This table already counts days from 1, so the day is used as it is, both on the track
        // and in the key.
        AddGift(calendar.face, track, gift.dayToClaim, {.gems = gift.gemAmount},
                fmt::format("ClaimedDay{}", gift.dayToClaim));
    }
}

}  // namespace content::metascene
