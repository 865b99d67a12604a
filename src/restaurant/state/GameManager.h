#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/RunningMode.h"
#include "foundation/core/Singleton.h"
#include "restaurant/Forward.h"

namespace restaurant {

struct RestaurantJson;

/// The restaurant's run state: its own cash, and the gems, tickets and ability coins that all modes share. Every change
/// is saved as it is made.
class GameManager : public foundation::MoskSingleton<GameManager>, public foundation::RunningMode {
public:
    /// The bill that flies from the player onto a pad. Its root carries a Money.
    engine::Template money;
    std::string nameSpace = "Restaurant";

    /// For the reader, once the shared files are read.
    void SetValue(const RestaurantJson& record);
    /// Writes the cash and the gems now, rather than at the end of the step.
    void SaveData() const;

    void AddCash(int cash);
    /// Drops a bill from the player onto `objTargetDrop`.
    void DeductCash(int deduct, const Object& objTargetDrop);
    void AddGem(int add) override;
    void DeductGem(int deduct) { AddGem(-deduct); }
    void AddCoinUpgradeAbility(int amount) override;
    void AddGachaTickets(int amount) override;
    /// The count that the reader announces.
    void SetAmountGachaCoin(int tickets);

    /// Cash that has been won but not yet collected. A save counts it in, so it can't be lost.
    void Promise(int cash);
    void PayPromised();

    std::string_view NameSpace() const override { return nameSpace; }
    int Cash() const override { return cashAmount; }
    int Gems() const override { return gemAmount; }
    int AbilityCoins() const override { return coinUpgradeAbilityAmount; }
    int GachaTickets() const override { return gachaAmount; }
    void AddMoney(int amount) override { AddCash(amount); }
    void LessGem(int amount) override { DeductGem(amount); }
    bool AllowsInterstitials() const override;
    void OnInterstitial() override;

private:
    int Order() const override { return order::kRunState; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Leave(); }
    void OnSceneChange(const engine::SceneChange&) override { Leave(); }
    void Leave();
    void ShowBalances() const;
    void SaveCash() const;
    void DropMoney(const Object& objTarget);
    Ref<Object> GetMoneyInMoneyDrops();

    int cashAmount = 0;
    int promisedCash = 0;
    int gemAmount = 0;
    int gachaAmount = 0;
    int coinUpgradeAbilityAmount = 0;
    Refs<Object> moneyDrops;
    bool isDrop = true;
};

}  // namespace restaurant
