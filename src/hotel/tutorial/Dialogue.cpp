/*
 * Types a panel's lines one character at a time, and shows or hides the panels by name. OnEnable
 * starts at the first line, Type reveals it, and a press either completes the line or moves to the
 * next. The text on display is itself the state: when it equals the line, the line is complete.
 * For some kinds the button hides the panel and starts a guidance step.
 */
#include "hotel/tutorial/Dialogue.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/Keys.h"
#include "foundation/player/Avatar.h"
#include "hotel/tutorial/TutorialSteps.h"

namespace hotel {
namespace {

/// Where the character that starts at `at` ends: a letter of several bytes, or a whole "<sign>", is typed at once.
std::size_t EndOfCharacter(const std::string& line, std::size_t at) {
    // A '<' with no '>' after it is typed as a plain character.
    if (const std::size_t close = line.find('>', at); line[at] == '<' && close != std::string::npos) return close + 1;
    const auto continues = [](unsigned char byte) { return (byte & 0xC0U) == 0x80U; };
    // In UTF-8 the bytes after the first of a letter start with the bits 10, so a two-byte letter
    // at 4 gives 6.
    ++at;
    while (at < line.size() && continues(line[at])) ++at;
    return at;
}

}  // namespace

void Dialogue::OnCreate() {
    if (button) button->clicked.Connect(this, &Dialogue::Doing);
}

void Dialogue::OnEnable() {
    SetShown(image, false);
    StartLine(0);
}

void Dialogue::OnUpdate() {
    if (!engine::Input::PointerPressed()) return;
    if (text->Value() == lines[index]) return NextLine();
    // Stopped before the full text is set; otherwise Type would go on and cut it short again.
    typing.Stop();
    DoSomething();
}

void Dialogue::StartLine(std::size_t line) {
    index = line;
    typing.Stop();
    typing = Start(Type());
}

Routine Dialogue::Type() {
    const std::string& line = lines.at(index);
    for (std::size_t typed = 0; typed < line.size();) {
        typed = EndOfCharacter(line, typed);
        text->Set(std::string_view(line).substr(0, typed));
        // No wait follows the last character, so the line counts as complete at once.
        if (typed < line.size()) co_await engine::Seconds(speed);
    }
    DoSomething();
}

void Dialogue::DoSomething() {
    text->Set(lines[index]);
    // Only OnEnable hides the picture, so once the first line is complete it stays through the
    // later ones.
    SetShown(image, true);
}

void Dialogue::NextLine() {
    if (index + 1 < lines.size()) return StartLine(index + 1);
    DoSomeVai();
}

void Dialogue::DoSomeVai() {
    if (kind == DialogueKind::Welcome1 || kind == DialogueKind::NotEnoughCash1) Self().SetActive(false);
}

void Dialogue::Doing() {
    const auto startStep = [this](int step) {
        Self().SetActive(false);
        bus::Send(keys::DoingTutorialGamemanager, step);
    };
    switch (kind) {
        case DialogueKind::Clean:
            Self().SetActive(false);
            return bus::Send(keys::SetCamFollow, foundation::Avatar::Current()->Self());
        case DialogueKind::GotoReceptionDesk: return startStep(TutorialSteps::kGoToReceptionDesk);
        case DialogueKind::GoToBuyPoint: return startStep(TutorialSteps::kGoToBuyPoint);
        case DialogueKind::GoToBuyPointRoom3:
            bus::Send(keys::OpenRoom, 0, 2);
            return startStep(TutorialSteps::kGoToBuyPointRoom3);
        case DialogueKind::GoToMoneyCollector: return startStep(TutorialSteps::kGoToMoneyCollector);
        case DialogueKind::GoToBuyPointRoom3Part2: return startStep(TutorialSteps::kGoToBuyPointRoom3Part2);
        // The welcome and cash kinds have no button action.
        default: return;
    }
}

void TutorialUICtrl::OnFindReferences() {
    for (Object* panel : Self().Children()) panel->SetActive(false);
}

void TutorialUICtrl::OnEnable() {
    bus::ListenWhileEnabled(keys::Tutorial, this, [this](const std::string& name) { ShowPanel(name, true); });
    bus::ListenWhileEnabled(keys::CloseTutorial, this, [this](const std::string& name) { ShowPanel(name, false); });
}

void TutorialUICtrl::ShowPanel(const std::string& name, bool shown) {
    // Panels of other names keep their state, so opening one doesn't close another.
    for (Object* panel : Self().Children()) {
        if (panel->name == name) panel->SetActive(shown);
    }
}

}  // namespace hotel
