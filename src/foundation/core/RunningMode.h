#pragma once

#include <string_view>

#include "foundation/core/Role.h"

namespace engine {
class Component;
}

namespace foundation {

/// Adds a signed amount to a balance, which stays between 0 and the largest number: a reward never overflows it, and a
/// payment never takes it below nothing.
void ChangeBalance(int& balance, int amount);

/// The run state of whichever mode is being played, as shared panels and services see it. Each mode's run state
/// implements it; every change is shown and saved in that mode's own way.
class RunningMode : public Role<RunningMode> {
public:
    /// Tells the modes' daily quests and rewards apart.
    virtual std::string_view NameSpace() const = 0;

    virtual int Cash() const = 0;
    virtual void AddMoney(int amount) = 0;

    virtual int Gems() const = 0;
    virtual void AddGem(int amount) = 0;
    virtual void LessGem(int amount) = 0;

    // A mode without ability coins or gacha tickets keeps these as they are. Negative amounts pay.
    virtual int AbilityCoins() const { return 0; }
    virtual void AddCoinUpgradeAbility(int /*amount*/) {}
    virtual int GachaTickets() const { return 0; }
    virtual void AddGachaTickets(int /*amount*/) {}

    /// While this is false the interstitial countdown stands still, so that a beginner is left in peace.
    virtual bool AllowsInterstitials() const { return true; }
    /// A countdown has ended and its interstitial has been asked for.
    virtual void OnInterstitial() {}

protected:
    /// For OnEnable: makes the run state, which is `self`, hear the cash and gems addressed to its name space.
    void ListenForRewards(engine::Component& self);
};

}  // namespace foundation
