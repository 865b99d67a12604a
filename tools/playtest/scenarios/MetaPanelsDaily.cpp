/*
 * Plays the daily quests and the login and streak calendars through their panels, and checks what
 * they pay against the game's own tables and the save. Claims run inside ExpectPaid, so a payment
 * that is wrong or repeated fails. What is due depends on the running mode and on the clock:
 * quests are read from the save under the current purse's name space, and a new day comes from
 * SkipTime in a running game or from ComeBackAfter across a restart. The order of claims matters,
 * as both calendars count on from the earlier ones.
 */
#include <algorithm>

#include "foundation/save/SharedSave.h"
#include "meta/calendars/CalendarTables.h"
#include "meta/quests/DailyQuestSO.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/scenarios/MetaPanels.h"

namespace playtest::panels {
namespace {

constexpr int kDay = 86400;

struct Quest {
    std::string row;
    foundation::DailyQuestJson record;
};

const std::vector<foundation::DailyQuestJson>& Quests() {
    return foundation::SharedSave::Current()->dailyQuestManagerJson.GetSpace(Purse().NameSpace())->dailyQuestJsons;
}

bool IsDrawn(meta::DailyQuestType type) {
    return std::ranges::count(Quests(), static_cast<int>(type), &foundation::DailyQuestJson::idQuest) > 0;
}

// The type must be in the current list, since the search result is dereferenced as it is. Rows
// count from one, so the record at index 0 belongs to DailyQuests/Quest1. The record is a copy:
// call again to see newer progress.
Quest FindQuest(meta::DailyQuestType type) {
    const auto& quests = Quests();
    const auto quest = std::ranges::find(quests, static_cast<int>(type), &foundation::DailyQuestJson::idQuest);
    return {fmt::format("DailyQuests/Quest{}", quest - quests.begin() + 1), *quest};
}

// Days count from zero. Day 0 is claimed through an ad for double the amount, so a table entry of
// 100 cash must pay 200; later days use the plain button.
void ClaimLoginDay(Bot& bot, int day) {
    const meta::DayRewardSo& reward = meta::RewardSo::Load().dayRewardSos.at(day);
    const int times = day == 0 ? 2 : 1;
    Open(bot, "Gifts/Login");
    if (times == 2) {
        // This has to come before the real claim, after which the ad button can no longer be
        // tapped.
        ExpectPaid(bot, "an ad that was cut short", 0, 0, 0, [&] {
            TapButton(bot, "LoginCalendar/Ads");
            CloseAd(bot);
        });
    }
    ExpectPaid(bot, "a login day", times * reward.cashAmount, times * reward.gemAmount, 0,
               [&] { times == 2 ? TapAndWatch(bot, "LoginCalendar/Ads") : TapButton(bot, "LoginCalendar/Claim"); });
    bot.Step();
    bot.Expect(!CanTap("LoginCalendar/Claim") && !CanTap("LoginCalendar/Ads"), "a login day pays once");
    // A box pays only on the day that equals its id: on day 3 the box with id 3, tapped as Gift4,
    // pays its amounts and the others nothing.
    for (const auto& box : meta::RewardSo::Load().boxes) {
        const int opens = box.id == day ? 1 : 0;
        ExpectPaid(bot, "a tap on a gift box", opens * box.cashAmount, opens * box.gemAmount, 0,
                   [&] { TapButton(bot, fmt::format("LoginCalendar/Gift{}", box.id + 1)); });
    }
    if (day == 3) Picture(bot, "four login days claimed", 0.6f);
    Close(bot, "LoginCalendar");
}

void ClaimLoginDayAtThePool(Bot& bot, int day) {
    const meta::DayRewardSo& reward = meta::RewardSo::Load().dayRewardSos.at(day);
    bot.Quit();
    bot.LaunchInto("Pool");
    WaitUntilHidden(bot, "Loading");
    // Opened while the pool's opening tour still runs, whose end must not free the avatar behind the panel.
    OpenTwice(bot, "Login", "LoginCalendar");
    Open(bot, "Login");
    Picture(bot, "the login calendar at the pool");
    ExpectPaid(bot, "a login day at the pool", reward.cashAmount, reward.gemAmount, 0,
               [&] { TapButton(bot, "LoginCalendar/Claim"); });
    Close(bot, "LoginCalendar");
    bot.Expect(!IsHeld(), "the calendar frees the pool's avatar");
    // No time is skipped on the way back to the hotel, so the streak claim that follows still
    // belongs to this day.
    ComeBackAfter(bot, 0);
}

// The argument is the number of claims made before. The first one is tripled by an ad, and the
// cash table repeats after seven, so claims = 7 reads entry 0 again. Gifts don't wrap round: with
// claims = 4, the gift whose dayToClaim is 5 pays.
void ClaimStreakDay(Bot& bot, int claims) {
    const int times = claims == 0 ? 3 : 1;
    Open(bot, "Gifts/Streak");
    if (claims == 4) Picture(bot, "the fifth day of the streak");
    ExpectPaid(bot, "a streak day", times * meta::StreakSo::Load().rewardAmounts.at(claims % 7), 0, 0,
               [&] { times == 3 ? TapAndWatch(bot, "StreakCalendar/Ads") : TapButton(bot, "StreakCalendar/Claim"); });
    bot.Step();
    bot.Expect(!CanTap("StreakCalendar/Claim") && !CanTap("StreakCalendar/Ads"), "a streak day pays once");
    for (const auto& gift : meta::StreakSo::Load().gifts) {
        ExpectPaid(bot, "a tap on a streak gift", 0, gift.dayToClaim == claims + 1 ? gift.gemAmount : 0, 0,
                   [&] { TapButton(bot, fmt::format("StreakCalendar/Gift{}", gift.dayToClaim)); });
    }
    Close(bot, "StreakCalendar");
}

}  // namespace

void PlayQuests(Bot& bot) {
    using enum meta::DailyQuestType;
    // The record is looked up anew on each pass. A copy taken before the loop would never show the
    // progress, and the loop would not end.
    while (FindQuest(WatchAds).record.manyDid < FindQuest(WatchAds).record.amountCompleteQuest) {
        Open(bot, "FreeOffer");
        TapAndWatch(bot, "AdRewards/Coins/Ads");
    }
    const Quest ads = FindQuest(WatchAds);
    Open(bot, "Quests");
    Picture(bot, "a quest to claim", 1.5f);
    ExpectPaid(bot, "a quest", ads.record.amountReward, 0, 0, [&] { TapButton(bot, ads.row + "/Claim"); });
    Picture(bot, "a quest is claimed", 0.7f);
    Close(bot, "DailyQuests");

    // The trip to the profile leaves the hotel's scene, so the claimed row seen afterwards can't
    // be a leftover of the panel closed above.
    Open(bot, "Social/Me");
    TapButton(bot, "PlayerCard/Statistics");
    TapButton(bot, "Profile/Back");
    Arrive(bot);
    Open(bot, "Quests");
    bot.Expect(IsShown(ads.row + "/Complete") && !IsShown(ads.row + "/Claim"), "the quest is still claimed");
    bot.ExpectEqual(FindQuest(CompleteQuests).record.manyDid, 1, "the progress in completing quests");

    // The panel stays open while the day changes, so it has to refresh itself for the count to
    // read 0/5.
    bot.SkipTime(kDay);
    bot.Wait(1.5f);
    bot.ExpectEqual(ReadText(bot, "DailyQuests/Count"), "0/5", "the quests claimed after midnight");
    bot.ExpectEqual(FindQuest(WatchAds).record.manyDid, 0, "the progress after midnight");
    Close(bot, "DailyQuests");
}

void PlayRestaurantQuests(Bot& bot) {
    using enum meta::DailyQuestType;
    bot.Quit();
    PrepareBuiltRestaurant(bot);
    bot.LaunchInto("Restaurant");
    WaitUntilHidden(bot, "Loading");
    // One list without this quest would say little, so the lists of five days in a row are
    // checked.
    for (int day = 0; day < 5; ++day) {
        bot.SkipTime(kDay);
        bot.Step();
        bot.Expect(!IsDrawn(OpenEatTable), "a restaurant that has all its tables is asked for none");
    }
    OpenTwice(bot, "Quests", "DailyQuests");

    // The draw opens a skin, which is what the quest claimed below asks for.
    Open(bot, "Gacha");
    TapAndWatch(bot, "Machine0/ByAd");
    TapButton(bot, "OpenBox");
    WaitUntilShown(bot, "Prize/GotIt");
    TapButton(bot, "Prize/GotIt");
    Close(bot, "GachaHall");

    const Quest skin = FindQuest(OpenSkin);
    Open(bot, "Quests");
    bot.Wait(1.5f);
    ExpectPaid(bot, "a restaurant's quest", skin.record.amountReward, 0, 0,
               [&] { TapButton(bot, skin.row + "/Claim"); });
    Picture(bot, "a quest is claimed in the restaurant", 0.9f);
    bot.Restart();
    bot.Expect(FindQuest(OpenSkin).record.isDone == 1, "the restaurant's quest stays claimed");
    ComeBackAfter(bot, 0);
    // The purse now names the hotel's space, so this reads another list than the check before it.
    // The draw made in the restaurant must not have counted here.
    bot.ExpectEqual(FindQuest(OpenSkin).record.manyDid, 0, "the progress of the hotel's own quest");
}

void PlayCalendars(Bot& bot) {
    // After day 0 one day passes, after day 2 three, after day 4 five, and after an odd day one.
    // The expected rewards still go up by one claim at a time, so a gap neither resets the streak
    // nor skips a login reward.
    for (int day = 0; day < meta::kCalendarDays; ++day) {
        day == 2 ? ClaimLoginDayAtThePool(bot, day) : ClaimLoginDay(bot, day);
        ClaimStreakDay(bot, day);
        if (day == 0) {
            ComeBackAfter(bot, 60);
            for (const auto& [opener, panel] :
                 {std::pair("Gifts/Login", "LoginCalendar"), {"Gifts/Streak", "StreakCalendar"}}) {
                Open(bot, opener);
                bot.Wait(0.5f);
                bot.Expect(!CanTap(std::string(panel) + "/Claim"), "a restart brings no second claim");
                Close(bot, panel);
            }
        }
        // Some days are skipped, some begin with a restart, and the rest while the game is running.
        day % 2 == 0 ? ComeBackAfter(bot, (day + 1) * kDay) : bot.SkipTime(kDay);
    }
    TapButton(bot, "Gifts");
    WaitUntilShown(bot, "Gifts/Streak");
    bot.Expect(!IsShown("Gifts/Login"), "the finished login calendar has gone");
    // This second tap shuts the drawer again, because ClaimStreakDay opens it by itself.
    TapButton(bot, "Gifts");
    ClaimStreakDay(bot, meta::kCalendarDays);
}

}  // namespace playtest::panels
