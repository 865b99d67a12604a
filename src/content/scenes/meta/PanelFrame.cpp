/*
 * Connects popups to the controllers that run them. Mount hands a panel the popup's objects and
 * ties the close button to it, Opens ties a button to showing it, and AddDialog makes a popup that
 * needs no controller.
 */
#include "content/scenes/meta/PanelFrame.h"

#include "foundation/audio/AudioTypeHash.h"

namespace content::metascene {
namespace {

using foundation::AudioTypeHash;

/// Looks for the buttons when the scene is built, so they may be added after it.
class ClickSounds : public engine::Component {
    void OnFindReferences() override {
        // Closed panels are inactive, and without this option their buttons would stay silent.
        for (const auto& button : Self().GetAllInChildren<Button>(engine::Search::IncludeInactive)) {
            const auto sound = button->Self().name == "Close" ? AudioTypeHash::PopupClose : AudioTypeHash::ButtonClick;
            button->clicked.Connect(*this, [sound] { foundation::PlaySfx(sound); });
        }
    }
};

}  // namespace

void AddClickSounds(Object& root) { root.Add<ClickSounds>(); }

void Mount(foundation::UICtrl& panel, const Popup& popup) {
    panel.backGround = popup.container;
    Calls(popup.close, panel, &foundation::UICtrl::Close);
}

// Here the background is the sheet and the container has its own field, whereas a UICtrl takes the
// container as its backGround.
void Mount(foundation::BasePopup& panel, const Popup& popup) {
    panel.container = popup.container;
    panel.background = popup.sheet;
    Calls(popup.close, panel, &foundation::BasePopup::Hide);
}

Popup AddDialog(Object& panel, std::string name, std::string_view title, Vec2 size) {
    const Popup dialog = AddPopup(panel, std::move(name), title, size, Tone::Green);
    // Captures the container itself, because the local dialog is gone by the time of a click.
    dialog.close.clicked.Connect(dialog.close, [&container = dialog.container] { container.SetActive(false); });
    return dialog;
}

void Opens(Button& opener, foundation::UICtrl& panel) { Calls(opener, panel, &foundation::UICtrl::Open); }

void Opens(Button& opener, foundation::BasePopup& panel) { Calls(opener, panel, &foundation::BasePopup::Show); }

}  // namespace content::metascene
