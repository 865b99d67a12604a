#pragma once

#include "engine/scene/Template.h"
#include "hotel/Forward.h"

namespace hotel {

/// Where rolls are handed out. Its object carries a trigger.
class PaperGiving : public Component {
public:
    /// Where each roll sets off.
    Ref<Object> startPos;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A bin that takes all the rolls that the player carries. Its object carries a trigger.
class PaperTrash : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// The rolls that someone carries. Its object is somewhere under the carrier, and holds the slots.
class RollStack : public Component {
public:
    /// From the bottom up. Each looks like a roll, and is shown while one is carried.
    Refs<Object> rolls;
    /// A loose roll, for flights. It needs no component.
    engine::Template roll;

    /// The stack of the player or the loader that owns the collider; null for anything else.
    static RollStack* Of(const Collider& carrier);

    int Count() const { return count; }
    bool IsFull() const { return count >= Capacity(); }

    /// For every step spent at the source: a roll comes every 1.5 s.
    void WaitAt(const PaperGiving& source);
    void StopWaiting() { timer = 0; }
    /// Throws the top roll to `target`. False when there is none.
    bool GiveToiletPaper(Object& target);
    void DeactivateToiletPaper() { SetCount(0); }

protected:
    void OnCreate() override { SetCount(0); }

    virtual int Capacity() const { return static_cast<int>(rolls.size()); }
    virtual void OnCountChanged() = 0;
    virtual void OnRollTaken() {}

private:
    void ActivateToiletPaper(const PaperGiving& source);
    void SetCount(int value);

    int count = 0;
    float timer = 0;
};

/// The player's stack.
class ReceiveToiletPaper : public RollStack {
public:
    /// Spare slots, which the carrying ability adds one by one.
    Refs<Object> objUpgrade;

private:
    void OnEnable() override;
    void OnCountChanged() override;
    void OnRollTaken() override;

    void UpgradeRolls();
};

/// A loader's stack, of which its level decides how much is used. Three slots are enough.
class LoaderReceivePaper : public RollStack {
private:
    int Capacity() const override;
    void OnCountChanged() override;
};

}  // namespace hotel
