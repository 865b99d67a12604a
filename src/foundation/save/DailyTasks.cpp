/*
 * Counts one watched ad through the running mode's shared records when a writer exists, and
 * otherwise through the two files themselves. Both ways use the same check, and the quest record
 * is written only if the quest moved.
 */
#include "foundation/save/DailyTasks.h"

#include <algorithm>

#include "foundation/core/RunningMode.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/SharedSave.h"

namespace foundation {
namespace {

/// Whether the quest moved on.
bool CountWatchedAd(DailyQuestManagerJson& record, const UserJson& user) {
    // Only the first hotel's level counts: at 3 nothing moves, at 4 it does.
    if (user.hotelList.empty() || user.hotelList.front().level < kDailyTaskLevel) return false;
    SpaceDailyQuestJson* hotel = record.GetSpace(kHotelNameSpace);
    if (!hotel) return false;
    auto& quests = hotel->dailyQuestJsons;
    const auto quest = std::ranges::find(quests, kWatchAdsQuest, &DailyQuestJson::idQuest);
    // A full quest stays at its target: with 3 of 3 done, nothing is counted.
    if (quest == quests.end() || quest->manyDid >= quest->amountCompleteQuest) return false;
    ChangeBalance(quest->manyDid, 1);
    return true;
}

}  // namespace

void CountWatchedAdForHotel() {
    if (const auto writer = SharedSave::Current()) {
        if (CountWatchedAd(writer->dailyQuestManagerJson, writer->userJson)) writer->SaveDateTime();
        return;
    }
    // The puzzle keeps no shared records of its own.
    UserJson user;
    DailyQuestManagerJson record;
    RecordFile userFile{UserJson::kFileName};
    RecordFile recordFile{DailyQuestManagerJson::kFileName};
    // The order matters: both records must be read before they are judged.
    if (userFile.Load(user) && recordFile.Load(record) && CountWatchedAd(record, user)) recordFile.Save(record);
}

}  // namespace foundation
