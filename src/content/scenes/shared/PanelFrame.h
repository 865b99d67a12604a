#pragma once

#include "content/art/widgets/Widgets.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UICtrl.h"

/// What every builder of panels shares, from the widget kit to a mounted popup.
namespace content {

using engine::Button;
using engine::Object;
using widgets::Popup;

/// Gives every button at or below `root` the meta panels' feel: a click, a buzz and a squeeze.
void AddClickSounds(Object& root);

/// Hands the popup's parts to its component, and lets the red cross close it. The popup must lie within the UICtrl's
/// object.
void Mount(foundation::UICtrl& panel, const Popup& popup);
void Mount(foundation::BasePopup& panel, const Popup& popup);

/// A popup without a component of its own, over the panel that it belongs to. Its red cross hides it.
Popup AddDialog(Object& panel, std::string name, std::string_view title, engine::Vec2 size);

void Opens(Button& opener, foundation::UICtrl& panel);
void Opens(Button& opener, foundation::BasePopup& panel);

/// Makes the button call a method of the panel.
template <class Panel>
Button& Calls(Button& button, Panel& panel, void (Panel::*method)()) {
    button.clicked.Connect(&panel, method);
    return button;
}

/// The red mark of a button made by `AddOpener`.
inline Object& BadgeOf(Button& opener) { return opener.Self().Child("Badge"); }

template <class Panel>
struct Framed {
    Panel& panel;
    Object& body;
    Popup popup;
};

/// A popup called `name` with a `Panel`, which is a UICtrl or a BasePopup, made of `args` and mounted on it.
template <class Panel, class... Args>
Framed<Panel> AddFramed(Object& panels, const std::string& name, std::string_view title, engine::Vec2 size,
                        widgets::Tone tone, const Args&... args) {
    Object& root = widgets::AddGroup(panels, name + "Panel");
    const Popup popup = widgets::AddPopup(root, name, title, size, tone);
    Panel& panel = root.Add<Panel>(args...);
    Mount(panel, popup);
    AddClickSounds(root);
    return {panel, popup.body, popup};
}

}  // namespace content

/// The meta panels' builders speak of the widget kit by its own names.
namespace content::metascene {

using namespace widgets;
using icons::Emoji;
// Said outright, because the scenery has a function of this name.
using engine::Place;

}  // namespace content::metascene
