/*
 * Watches for Escape in each update and opens the popup if the interface didn't take the key and
 * the popup isn't already up. The popup's two buttons then end the game or hide the question.
 */
#include "foundation/ui/QuitQuestion.h"

#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"

namespace foundation {

void QuitQuestion::OnFindReferences() {
    quitButton->clicked.Connect(*this, [] {
        engine::log::Info("The player chose to quit");
        engine::Application::Quit();
    });
    stayButton->clicked.Connect(*this, [this] { popup->Hide(); });
}

void QuitQuestion::OnUpdate() {
    using engine::Key;
    // A key that the interface took is skipped, so one press doesn't both act there and ask here.
    if (!engine::Input::KeyPressed(Key::Escape) || engine::Interface::TookKey(Key::Escape) || popup->IsShown()) return;
    engine::log::Info("Escape found nothing to close, so the game asks before it quits");
    popup->Show();
}

}  // namespace foundation
