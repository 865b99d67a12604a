#pragma once

#include <string>

#include "hotel/Forward.h"

namespace hotel {

/// What a dialogue's button does, and whether its panel goes away by itself.
enum class DialogueKind {
    /// Only talks.
    Welcome,
    /// Hides after its last line.
    Welcome1,
    /// The button hides it and gives the camera back to the player.
    Clean,
    // The button hides it and starts the guidance of that step.
    GotoReceptionDesk,
    GoToBuyPoint,
    GoToBuyPointRoom3,
    GoToMoneyCollector,
    GoToBuyPointRoom3Part2,
    /// Shows its picture once a line is complete.
    NotEnoughCash,
    /// The same, and hides after its last line.
    NotEnoughCash1,
};

/// A tutorial panel that types its lines. A tap anywhere completes the line, and the next one moves on.
class Dialogue : public Component {
public:
    DialogueKind kind = DialogueKind::Welcome;
    Ref<engine::Text> text;
    std::vector<std::string> lines;
    /// Seconds per character.
    float speed = 0.08f;
    /// Optional.
    Ref<engine::Button> button;
    Ref<Object> image;

    /// The button's action.
    void Doing();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void StartLine(std::size_t line);
    Routine Type();
    /// The line is complete.
    void DoSomething();
    void NextLine();
    /// The last line has been passed.
    void DoSomeVai();

    std::size_t index = 0;
    engine::RoutineHandle typing;
};

/// The parent of the tutorial's panels, which the keys "Tutorial" and "CloseTutorial" show and hide by their names
/// (`keys::step`). It hides them all at first.
class TutorialUICtrl : public Component {
private:
    void OnFindReferences() override;
    void OnEnable() override;

    void ShowPanel(const std::string& name, bool shown);
};

}  // namespace hotel
