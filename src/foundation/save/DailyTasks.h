#pragma once

namespace foundation {

/// The hotel's name space, under which its daily quests are kept.
inline constexpr char kHotelNameSpace[] = "Hotel";
/// The kind of quest that counts watched ads, as the daily-quest record stores it.
inline constexpr int kWatchAdsQuest = 6;
/// The hotel level from which daily quests count.
inline constexpr int kDailyTaskLevel = 4;

/// Counts an ad watched in a scene without daily quests of its own, the pool's or the puzzle's, towards the hotel's
/// "Watch videos" quest, and writes the record at once.
void CountWatchedAdForHotel();

}  // namespace foundation
