#pragma once

#include "engine/scene/Template.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// The rolls in the player's hands, which hold either these or food.
class HumanHoldToiletPaper : public Component {
public:
    engine::Template paper;
    /// The foot of the stack.
    Ref<Object> holder;
    float rollHeight = 0.3f;
    int paperLimit = 3;

    int PaperAmount() const { return static_cast<int>(papers.size()); }
    /// Takes one roll, if there is room for it.
    void StartHold();
    /// Throws the top roll to that place, and says whether there was one.
    bool DeductPaper(const Object& posToMovePaper);
    /// Puts all rolls away.
    void Store();

private:
    void ShowPose() const;

    Refs<Object> papers;
};

/// A trigger that acts on the player's rolls on a beat.
class PaperStation : public Component {
protected:
    PaperStation(float timeDelay, void (HumanHoldToiletPaper::*action)()) : timeDelay(timeDelay), action(action) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { CancelInvoke(); }

    float timeDelay;
    void (HumanHoldToiletPaper::*action)();
};

/// Hands out rolls.
class SendPaperToHumanHold : public PaperStation {
public:
    SendPaperToHumanHold() : PaperStation(0.5f, &HumanHoldToiletPaper::StartHold) {}
};

/// Takes rolls back.
class StorePaper : public PaperStation {
public:
    StorePaper() : PaperStation(1, &HumanHoldToiletPaper::Store) {}
};

/// On the marker of a seat without paper, beside a trigger that the player can reach: takes one roll, and repairs it.
class ReceivePaper : public Component {
public:
    /// Where the roll flies.
    Ref<Object> posToMove;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace restaurant
