/*
 * Connects popups from the widget kit to the components that run them, and gives buttons their
 * sound and squeeze. A UICtrl closes through a component placed on the red cross, a BasePopup
 * through a direct call to Hide, and a plain dialog by switching off its container.
 */
#include "content/scenes/shared/PanelFrame.h"

#include "foundation/ui/PanelButtons.h"

namespace content {
using namespace widgets;

namespace {

/// Looks for the buttons once the scene is built, so that they may be added after it.
class ClickSounds : public engine::Component {
    void OnCreate() override {
        for (const auto& button : Self().GetAllInChildren<Button>(engine::Search::IncludeInactive)) {
            // Roots may be nested, as when a framed panel lies in a screen that has click sounds
            // too, so a button already served is left alone.
            if (button->Self().Get<foundation::BaseButtonAnim>()) continue;
            auto& feel = button->Self().Add<foundation::BaseButtonAnim>();
            feel.objScale = button->Self();
            // The object's name decides: a button called exactly "Close" gets the closing sound
            // and any other the usual one, never both.
            feel.isPlaySoundClose = button->Self().name == "Close";
            feel.isPlaySound = !feel.isPlaySoundClose;
        }
    }
};

}  // namespace

void AddClickSounds(Object& root) { root.Add<ClickSounds>(); }

void Mount(foundation::UICtrl& panel, const Popup& popup) {
    panel.backGround = popup.container;
    popup.close.Self().Add<foundation::ButtonCloseUI>();
}

void Mount(foundation::BasePopup& panel, const Popup& popup) {
    panel.container = popup.container;
    panel.background = popup.sheet;
    Calls(popup.close, panel, &foundation::BasePopup::Hide);
}

Popup AddDialog(Object& panel, std::string name, std::string_view title, Vec2 size) {
    const Popup dialog = AddPopup(panel, std::move(name), title, size, Tone::Green);
    // Captures the container's object and not the local Popup, which is gone by the time of a
    // click.
    dialog.close.clicked.Connect(dialog.close, [&container = dialog.container] { container.SetActive(false); });
    return dialog;
}

void Opens(Button& opener, foundation::UICtrl& panel) { Calls(opener, panel, &foundation::UICtrl::Open); }

void Opens(Button& opener, foundation::BasePopup& panel) { Calls(opener, panel, &foundation::BasePopup::Show); }

}  // namespace content
