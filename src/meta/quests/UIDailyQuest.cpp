/*
 * Keeps the running mode's five daily quests: it draws them, counts the progress heard on the bus
 * and pays out cash and gems. The state lives in the saved record, which Today() reaches by the
 * mode's name. Progress and claims change the record first, then send it for saving, then have
 * Refresh() copy it to the rows and the bar. OnFirstFrame() sets the name and makes sure that a
 * full day exists, and until then isSet holds back progress and saving.
 */
#include "meta/quests/UIDailyQuest.h"

#include <algorithm>

#include "engine/timing/Clock.h"
#include "engine/timing/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/core/RunningMode.h"
#include "foundation/save/DailyTasks.h"
#include "foundation/save/SharedSave.h"
#include "hotel/state/GameManager.h"
#include "meta/Dates.h"
#include "meta/Reward.h"

namespace meta {
namespace {

using engine::Clock;
using foundation::DailyQuestJson;
using foundation::SpaceDailyQuestJson;

constexpr int kAmountQuest = QuestTable::kAmountQuest;

/// By DailyQuestType.
constexpr std::array<std::string_view, 7> kTypeNames{
    "None",
    keys::task::kOpenEatTable,
    keys::task::kCollectMoney,
    keys::task::kWelcomeGuests,
    keys::task::kCompleteQuests,
    keys::task::kOpenSkin,
    keys::task::kWatchAds,
};
// A name's position is the idQuest that gets saved and matched, so this stops the build if the
// last name shifts away from its number.
static_assert(kTypeNames[foundation::kWatchAdsQuest] == keys::task::kWatchAds);

foundation::DailyQuestManagerJson& Record() { return foundation::SharedSave::Current()->dailyQuestManagerJson; }

// With nothing done yet, a target of 0 counts as reached, which keeps SetValue() from dividing by
// it.
bool IsReached(const DailyQuestJson& quest) { return quest.manyDid >= quest.amountCompleteQuest; }
bool CanClaim(const DailyQuestJson& quest) { return IsReached(quest) && !quest.isDone; }

int CountClaimed(const SpaceDailyQuestJson& day) {
    return static_cast<int>(std::ranges::count_if(day.dailyQuestJsons, &DailyQuestJson::isDone));
}

// Compares with exactly five, which is why OnFirstFrame() redraws a day that holds any other
// number of quests.
bool CanClaimBar(const SpaceDailyQuestJson& day) { return CountClaimed(day) == kAmountQuest && !day.isCollectReWard; }

bool HasDayEnded() {
    const auto& stamp = Record().dateTimeLogin.dateTimeLogin;
    const engine::DateTime reset{stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second};
    // The end itself belongs to the new day. A stamp that is no valid date counts as ended, so
    // that quests are drawn at once.
    return !reset.IsValid() || Clock::Now() >= reset;
}

}  // namespace

void DailyTask::SetValue(const DailyQuestJson& quest) const {
    nameTask->Set(quest.nameQuest);
    // A reached quest is pinned to 1, however far it overshot. Otherwise 3 of 4 fills 0.75;
    // without the casts the division would give 0.
    imageFill->fillAmount =
        IsReached(quest) ? 1 : static_cast<float>(quest.manyDid) / static_cast<float>(quest.amountCompleteQuest);
    textFill->Set(fmt::format("{}/{}", quest.manyDid, quest.amountCompleteQuest));
    textAmountCash->Set(quest.amountReward);
    btnClaim->Self().SetActive(CanClaim(quest));
    btnNotClaim->SetActive(!IsReached(quest) && !quest.isDone);
    textComplete->SetActive(quest.isDone);
}

void DailyTaskProset::SetValue(const SpaceDailyQuestJson& day) const {
    const int claimed = CountClaimed(day);
    // The markers light from the first on, whichever quests were claimed: claiming the second and
    // the fifth lights markers 0 and 1.
    for (int i = 0; i < std::ssize(countDone); ++i) countDone[i]->SetActive(i < claimed);
    textDone->Set(fmt::format("{}/{}", claimed, kAmountQuest));
    btnClaim->Self().SetActive(CanClaimBar(day));
    btnNotClaim->SetActive(!CanClaimBar(day) && !day.isCollectReWard);
    textComplete->SetActive(day.isCollectReWard);
}

void UIDailyQuest::OnCreate() {
    for (size_t i = 0; i < dailyTasks.size(); ++i) {
        // Captures the index and no quest, because each new draw replaces the quests.
        dailyTasks[i].btnClaim->clicked.Connect(*this, [this, i] { AddCash(i); });
    }
    dailyTaskProset.btnClaim->clicked.Connect(this, &UIDailyQuest::AddReward);
}

void UIDailyQuest::OnEnable() { bus::ListenWhileEnabled(keys::NameDailyTask, this, &UIDailyQuest::CheckNameDailyTask); }

void UIDailyQuest::OnFirstFrame() {
    nameSpace = foundation::RunningMode::Current()->NameSpace();
    CheckDaily();
    const SpaceDailyQuestJson* day = Record().GetSpace(nameSpace);
    // Draws when the mode has no entry yet, when a day ended while another mode was played, or
    // when the count is wrong. Today() and the at() calls rely on this.
    if (!day || day->needToReset || day->dailyQuestJsons.size() != kAmountQuest) ResetDailyQuest();
    isSet = true;
    Refresh();
}

void UIDailyQuest::OnUpdate() {
    CheckDaily();
    if (isOpen) textTime->Set(TimeToMidnight());
}

void UIDailyQuest::OnPause(bool paused) {
    if (paused) SaveData();
}

// Needs the entry that OnFirstFrame() ensures. Don't keep the reference across ResetDailyQuest(),
// which replaces the entry.
SpaceDailyQuestJson& UIDailyQuest::Today() const { return *Record().GetSpace(nameSpace); }

void UIDailyQuest::CheckDaily() {
    if (!HasDayEnded()) return;
    // The other modes draw their own when they are next played.
    Record().NeedToResetAllSpace();
    // Has to follow the flagging. In the other order the new quests would be flagged too, and
    // drawn again at the next start.
    ResetDailyQuest();
    Refresh();
}

// Draws five templates without repeating one, replaces the mode's entry, then sends tomorrow's
// date, the end of day that HasDayEnded() waits for.
void UIDailyQuest::ResetDailyQuest() {
    SpaceDailyQuestJson day;
    day.nameSpace = nameSpace;
    // A copy, since each drawn template is erased from it and the table must stay whole for later
    // days.
    std::vector<DailyQuestSO> left = table.dailyQuestSos;
    if (isExhausted) {
        std::erase_if(left, [this](const DailyQuestSO& quest) { return isExhausted(quest.dailyQuestType); });
        // The loop below needs five to draw from. If eight templates lose four as exhausted, all
        // eight are used again.
        if (left.size() < kAmountQuest) left = table.dailyQuestSos;
    }
    for (int i = 0; i < kAmountQuest; ++i) {
        const auto drawn = left.begin() + engine::Random::Range(0, static_cast<int>(left.size()));
        day.dailyQuestJsons.push_back({.idQuest = static_cast<int>(drawn->dailyQuestType),
                                       .nameQuest = drawn->nameQuest,
                                       .amountCompleteQuest = engine::Random::Range(drawn->minAmount, drawn->maxAmount),
                                       .amountReward = drawn->amountReward});
        left.erase(drawn);
    }
    auto& spaces = Record().spaceDailyQuestJsons;
    std::erase_if(spaces, [this](const SpaceDailyQuestJson& space) { return space.nameSpace == nameSpace; });
    spaces.push_back(std::move(day));
    // This writes the whole record.
    bus::Send(keys::SaveDateTimeLogin, Clock::Today().AddDays(1));
}

void UIDailyQuest::CheckNameDailyTask(const std::string& name, int amount) {
    const auto hotel = hotel::GameManager::Instance();
    // Before the first frame there may be no entry to count in. The level only matters where a
    // hotel is running.
    if (!isSet || (hotel && hotel->levelExp < hotel::GameManager::kDailyTaskLevel)) return;
    const auto type = std::ranges::find(kTypeNames, name);
    if (type == kTypeNames.end()) return;

    auto& quests = Today().dailyQuestJsons;
    // The position in kTypeNames is the type's number: kCollectMoney stands at 2 and so finds the
    // quest whose idQuest is 2.
    const auto quest = std::ranges::find(quests, type - kTypeNames.begin(), &DailyQuestJson::idQuest);
    if (quest == quests.end() || IsReached(*quest)) return;
    foundation::ChangeBalance(quest->manyDid, amount);
    // Progress is saved as soon as it shows, like everything else the player earns.
    SaveData();
    Refresh();
}

void UIDailyQuest::AddCash(size_t index) {
    DailyQuestJson& quest = Today().dailyQuestJsons.at(index);
    if (!CanClaim(quest)) return;
    // Marked before anything is paid, so that another click finds nothing left to claim.
    quest.isDone = 1;
    FlyCash(quest.amountReward);
    foundation::PlaySfx(foundation::AudioTypeHash::Bonus);
    bus::Send(keys::AddCashByNameSpace, nameSpace, quest.amountReward);
    // This class listens to the same key, so a claim also moves today's CompleteQuests quest if
    // one was drawn.
    bus::Send(keys::NameDailyTask, keys::task::kCompleteQuests, 1);
    SaveData();
    Refresh();
}

void UIDailyQuest::AddReward() {
    if (!CanClaimBar(Today())) return;
    Today().isCollectReWard = 1;
    FlyGems(kAmountQuest);
    foundation::PlaySfx(foundation::AudioTypeHash::Complete);
    bus::Send(keys::AddGemByNameSpace, nameSpace, kAmountQuest);
    SaveData();
    Refresh();
}

void UIDailyQuest::Refresh() const {
    const SpaceDailyQuestJson& day = Today();
    for (size_t i = 0; i < dailyTasks.size(); ++i) {
        const DailyQuestJson& quest = day.dailyQuestJsons.at(i);
        const auto type = static_cast<size_t>(quest.idQuest);
        // A type without an icon falls back to the first one. A negative idQuest does too, as the
        // cast turns it into a huge number.
        dailyTasks[i].icon->sprite = icons.at(type < icons.size() ? type : 0);
        dailyTasks[i].SetValue(quest);
    }
    dailyTaskProset.SetValue(day);
    CheckDailyTaskCanClaim();
}

void UIDailyQuest::CheckDailyTaskCanClaim() const {
    const SpaceDailyQuestJson& day = Today();
    tickCanClaim->SetActive(CanClaimBar(day) || std::ranges::any_of(day.dailyQuestJsons, CanClaim));
}

void UIDailyQuest::SaveData() const {
    if (isSet) bus::Send(keys::SaveDateTime, Record());
}

}  // namespace meta
