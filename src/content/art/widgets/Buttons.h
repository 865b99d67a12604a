#pragma once

#include "content/art/widgets/Labels.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace content::widgets {

using engine::Button;
using engine::TextInput;

/// A chunky button, usually 380 by 136. Its icon goes into the caption: "<ad>Free", "<gem>20", "🎁 Claim". A green
/// one is its panel's main button, which Enter presses.
Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view caption,
                  Tone tone = Tone::Green);

struct PriceButton {
    Button& button;
    Text& price;
};
/// A small caption over a large price, such as "Upgrade" over "<cash>120". Usually 340 by 156.
PriceButton AddPriceButton(Object& parent, std::string name, const Place& place, std::string_view caption,
                           std::string_view price, Tone tone = Tone::Green);

/// A chunky button that shows only an icon, usually 124 by 132.
Button& AddIconButton(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone = Tone::Blue);

/// The round red cross, named "Close", which Escape presses.
Button& AddCloseButton(Object& parent, const Place& place = TopRight(-36, -36));

/// Bare text that can be tapped, for "No, thanks". Usually 420 by 100.
Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string_view caption);

struct SideButton {
    Button& button;
    Image& icon;
    /// Across its lower edge, for a name or a countdown.
    Text& caption;
    /// Hidden at first.
    Object& badge;
};
/// A square button for the sides of the screen, usually 132 by 142. Stack them 175 apart.
SideButton AddSideButton(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone = Tone::Yellow,
                         std::string_view caption = {});

/// A pulsing red mark on an element's corner. Hidden at first.
Object& AddBadge(Object& element, const Place& place = TopRight(-10, -10));

struct Switch {
    Button& button;
    /// Its colour is the image's own, and it moves between these two anchored positions.
    Image& knob;
    Vec2 onPosition;
    Vec2 offPosition;
    Color onColor;
    Color offColor;
};
/// 200 by 92, showing `on`. Whoever listens to its button moves the knob, which uncovers "ON" or "OFF".
Switch AddSwitch(Object& parent, std::string name, const Place& place, bool on = true);

/// A field to type a line into, usually 640 by 116.
TextInput& AddField(Object& parent, std::string name, const Place& place, std::string_view placeholder,
                    int maxLength = 16);

}  // namespace content::widgets
