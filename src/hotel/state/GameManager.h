#pragma once

#include <string>

#include "foundation/core/RunningMode.h"
#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace foundation {
struct HotelJson;
}

namespace hotel {

struct ExpProfile;

/// The hotel's run state: its balances, its experience and level, and the player's name. Every change is shown on the
/// display, if the scene has one, and saved at once.
class GameManager : public foundation::MoskSingleton<GameManager>, public foundation::RunningMode {
public:
    /// The levels that bring a feature.
    static constexpr int kStaffLevel = 2;
    static constexpr int kCompassLevel = 3;
    static constexpr int kDailyTaskLevel = 4;
    static constexpr int kRestaurantLevel = 5;

    std::string nameSpace = "Hotel";
    /// Optional.
    Ref<engine::TextInput> userNameTxt;
    /// Optional: shown only with `cheat`.
    Ref<Object> buttonCheat;
    bool cheat = false;

    // To be read by anyone, and changed only by the operations below.
    std::string userName;
    int collectedMoney = 0;
    int totalCollectedMoney = 0;
    int collectedGem = 0;
    int gachaAmount = 0;
    int coinUpgradeAbilityAmount = 0;
    int collectedExp = 0;
    int levelExp = 1;
    bool isMaxLevel = false;

    /// The row of the current level.
    const ExpProfile& CurrentExpProfile() const;

    void SetValueJson(const foundation::HotelJson& hotelJson);
    /// Takes cash, level and experience from the cloud copy instead.
    void SetValue(int cash, int level, int exp);

    // Until one of those two has run, cash and gems are held back, and then added to what was saved.
    void AddMoney(int amount) override;
    void LessMoney(int amount);
    void AddGem(int amount) override;
    void LessGem(int amount) override;
    void AddCoinUpgradeAbility(int amount) override;
    void AddGachaTickets(int amount) override;

    /// Raises the level by one at most, and sends a star to the bar for each point.
    void AddExp(int exp);
    /// For developers: the next level with what it opens, but without its panel and rewards.
    void CheatExp();
    /// Pays a level's rewards, `times` over. A level that brings the level-up panel is saved as unclaimed with the
    /// level itself, and this takes it off in the same write: a game that ends before then shows the panel again.
    void PayLevelRewards(int level, int times);

    /// Asks for the current level's floor, carpet and walls at the next step.
    void SetCheckChangeMaterial(bool value) { checkChangeMaterial = value; }
    void SetPlayerName(std::string name);

    std::string_view NameSpace() const override { return nameSpace; }
    int Cash() const override { return collectedMoney; }
    int Gems() const override { return collectedGem; }
    int AbilityCoins() const override { return coinUpgradeAbilityAmount; }
    int GachaTickets() const override { return gachaAmount; }
    bool AllowsInterstitials() const override { return levelExp >= kStaffLevel; }

private:
    int Order() const override { return order::kRunState; }
    void OnCreateInstance() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ShowBalances() const;
    // What the loader announces: shown, but not saved again.
    void SetCoinUpgradeAbility(int coins);
    void SetAmountGachaCoin(int tickets);
    void CheckExpNeedToUp();
    void AddLevelExp();
    /// Opens the level-up panel after a short wait. Only a new level is reported.
    Routine LevelUpActive(int level, bool isNew);
    /// The panels that an earlier game left unclaimed come again.
    void AnnounceUnclaimedLevels(const foundation::HotelJson& hotelJson);

    bool isSet = false;
    bool checkChangeMaterial = true;
    int heldMoney = 0;
    int heldGem = 0;
};

}  // namespace hotel
