#pragma once

#include <string>

#include "foundation/core/RunningMode.h"
#include "foundation/core/Singleton.h"
#include "foundation/save/SharedSave.h"
#include "pool/Forward.h"

namespace pool {

class Saved;

/// The pool's reader and writer of the shared files, of which it needs the gems and the skin being worn. One per scene.
class LoadData : public foundation::MoskSingleton<LoadData, foundation::SharedSave> {
public:
    /// Writes nothing for a player who has no record yet.
    void SaveGemAmount(int amount);

private:
    int Order() const override { return order::kReader; }
    void OnCreateInstance() override { LoadJson(); }
    void OnFirstFrame() override { AnnounceSkins(); }
};

/// The pool's run state: its own cash, stars and level, and the gems that all modes share. The scene needs a LoadData
/// too. It saves the whole pool whenever the player sees something change that should last (cash or gems collected, a
/// star, a gift, a pad that is paid or left), and at a pause, a quit and a scene change. A save writes only what has
/// changed: the preferences, and the shared record when the gems have moved.
class GameManager : public foundation::MoskSingleton<GameManager>, public foundation::RunningMode {
public:
    /// The time scale to start with.
    float speedGame = 1;

    // To be read by anyone, and changed only by the operations below.
    int level = 0;
    int collectedStar = 0;
    int maxStar = 0;
    int collectedMoney = 0;
    int collectedGem = 0;

    /// A gift or an ad's reward: it cannot be claimed again after a crash.
    void AddMoney(int amount) override { CollectMoney(amount); }
    /// Bills from a pile, saved at once.
    void CollectMoney(int amount);
    /// Takes all of it or, when there isn't that much, nothing. A pad's ticks are saved when the player leaves it, with
    /// the price left, so that a crash in between neither loses nor gains what was paid.
    void ReduceMoney(int amount);
    /// Saved at once.
    void AddGem(int amount) override;
    void LessGem(int amount) override { AddGem(-amount); }
    /// Raises the level by one at most.
    void AddStar(int amount);
    void SaveData() const;

    std::string_view NameSpace() const override { return "Pool"; }
    int Cash() const override { return collectedMoney; }
    int Gems() const override { return collectedGem; }

private:
    int Order() const override { return order::kRunState; }
    void OnCreateInstance() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveData(); }
    void OnSceneChange(const engine::SceneChange&) override { SaveData(); }

    void ChangeMoney(int amount);
    void UpdateMoney() const;
    void UpdateGem() const;
    void CheckUpLevel();

    Refs<Saved> parts;
};

}  // namespace pool
