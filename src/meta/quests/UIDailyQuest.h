#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"
#include "meta/quests/DailyQuestSO.h"

namespace foundation {
struct DailyQuestJson;
struct SpaceDailyQuestJson;
}  // namespace foundation

namespace meta {

/// The row of one quest.
struct DailyTask {
    Ref<engine::Image> icon;
    Ref<engine::Text> nameTask;
    Ref<engine::Image> imageFill;
    Ref<engine::Text> textFill;
    Ref<engine::Text> textAmountCash;
    /// One of these three shows.
    Ref<engine::Button> btnClaim;
    Ref<Object> btnNotClaim;
    Ref<Object> textComplete;

    void SetValue(const foundation::DailyQuestJson& quest) const;
};

/// The bar that counts the claimed quests, and pays a gem for each once all are.
struct DailyTaskProset {
    /// A marker for each quest.
    std::vector<Ref<Object>> countDone;
    Ref<engine::Text> textDone;
    /// One of these three shows.
    Ref<engine::Button> btnClaim;
    Ref<Object> btnNotClaim;
    Ref<Object> textComplete;

    void SetValue(const foundation::SpaceDailyQuestJson& day) const;
};

/// The running mode's quests of the day. It draws them, hears of their progress and pays them, all in the record that
/// the mode's writer holds; the rows only ever show that record.
class UIDailyQuest : public foundation::UICtrl {
public:
    explicit UIDailyQuest(const QuestTable& table) : table(table) {}

    /// One for each of a day's quests.
    std::vector<DailyTask> dailyTasks;
    DailyTaskProset dailyTaskProset;
    /// By DailyQuestType.
    std::vector<engine::Sprite> icons;
    Ref<engine::Text> textTime;
    /// Shown while something can be claimed.
    Ref<Object> tickCanClaim;
    /// Optional: names the quests that can no longer be earned. One of them would also block the bar's reward.
    std::function<bool(DailyQuestType)> isExhausted;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveData(); }
    void OnSceneChange(const engine::SceneChange&) override { SaveData(); }

    foundation::SpaceDailyQuestJson& Today() const;
    void CheckDaily();
    void ResetDailyQuest();
    void CheckNameDailyTask(const std::string& name, int amount);
    void AddCash(size_t index);
    void AddReward();
    void Refresh() const;
    /// Shows `tickCanClaim` while a row or the bar can be claimed.
    void CheckDailyTaskCanClaim() const;
    void SaveData() const;

    const QuestTable& table;
    std::string nameSpace;
    bool isSet = false;
};

}  // namespace meta
