#pragma once

#include "content/art/widgets/Labels.h"

namespace content::widgets {

/// An image that starts empty and grows with its `fillAmount`.
Image& AddFill(Object& parent, const Place& place, Sprite sprite, engine::Fill fill);

struct Counter {
    Object& root;
    Image& icon;
    Text& value;
};
/// A dark pill with an icon over its left end, for a balance or a countdown. Usually 270 by 72.
Counter AddCounter(Object& parent, std::string name, const Place& place, Sprite icon, std::string_view value = "0");

struct Bar {
    Object& root;
    /// Set its `fillAmount`, which starts at 0.
    Image& fill;
    Text& caption;
};
/// Usually 600 by 64.
Bar AddBar(Object& parent, std::string name, const Place& place, Tone tone = Tone::Green);

struct LevelBar {
    Bar bar;
    Image& star;
    Text& level;
};
/// A blue bar with a numbered star over its left end. Usually 380 by 72.
LevelBar AddLevelBar(Object& parent, std::string name, const Place& place);

struct Dial {
    Object& root;
    /// Set its `fillAmount`, which starts at 0.
    Image& fill;
    Image& icon;
};
/// A round icon in a ring that fills clockwise, for work in progress and time left. Usually 130 square.
Dial AddDial(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone = Tone::Green);

}  // namespace content::widgets
