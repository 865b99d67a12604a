#pragma once

#include <string>
#include "restaurant/Forward.h"

namespace restaurant {

/// Someone who takes items from the source that they stand in, one every half second. Its object carries the capsule
/// or trigger that senses the sources, which must not overlap:
///
/// - a beer's or a dish's is a trigger tagged "HoldFood" and named like the item (a beer's has a FillOrTakeBeer);
/// - a full tower's is a trigger tagged "HoldBoomg" whose parent's parent is named like the tower.
class HumanHold : public Component {
public:
    // Found.
    Ref<HoldCtrl> holdCtrl;
    /// The first beneath it. Its float "WithBox" is 0 with empty hands, 1 with one plate or a tower, 2 with two plates.
    Ref<Animator> anim;

    float timerSpawnDelay = 0.5f;
    /// While the hands are busy with something else.
    bool stopHold = false;

    bool IsHolding() const;
    /// Throws one item away every half second, until DonThrow or until the hands are empty.
    void Throw();
    void DonThrow() { CancelInvoke("ThrowTrash"); }
    /// For the stack, when it has changed.
    void ShowPose();

protected:
    /// Whether it may take that item now.
    virtual bool ConditionHold(std::string_view item) const = 0;
    virtual void OpenAudio() {}

private:
    void OnFindReferences() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    Ref<Object> source;
    double timerSpawn = 0;
};

/// The player's hands, which take nothing while a finger is on the screen.
class PlayerHoldFood : public HumanHold {
public:
    // For the tutorial.
    bool canHold = true;
    /// Unless empty, only one of this item may be taken, and nothing else.
    std::string nameCheck;

private:
    bool ConditionHold(std::string_view item) const override;
    void OpenAudio() override;
};

/// The hands of a barman or a waiter, which take and throw only when told to.
class StaffHold : public HumanHold {
public:
    /// How many items it is to hold; 0 while it is to take none.
    int manyHold = 0;
    /// Whether a trash circle may empty it.
    bool isThrow = false;

    bool CheckEnoughHold() const;

private:
    bool ConditionHold(std::string_view) const override { return !CheckEnoughHold(); }
};

}  // namespace restaurant
