#pragma once

#include "content/art/widgets/Buttons.h"

namespace content::widgets {

/// The parts of a popup or page. Nothing is wired: the panel's own component listens to `close`.
struct Popup {
    /// What is shown and hidden; it covers the window and takes the pointer. Hidden at first.
    Object& container;
    /// What pops in, and what a hiding tween scales or slides away.
    Object& sheet;
    /// The room for the panel's content.
    Object& body;
    Text& title;
    /// Hide it in a popup that must be answered.
    Button& close;
};

/// A sheet of paper under a title ribbon, over a dimmer. Its body is 80 narrower and 170 lower than `size`, which
/// should stay within 980 by 1600.
Popup AddPopup(Object& parent, std::string name, std::string_view title, Vec2 size = {900, 1000},
               Tone tone = Tone::Blue);

/// The same for a panel that fills the screen, on a backdrop in `tone`. Its body is 1000 wide and at least 1660 high.
Popup AddPage(Object& parent, std::string name, std::string_view title, Tone tone = Tone::Purple);

/// These two cover the window and take the pointer.
Image& AddDimmer(Object& parent, float strength = 0.68f);
Image& AddBackdrop(Object& parent, Color top, Color bottom);

/// A banner with folded tails, usually 620 by 132 without them.
Text& AddRibbon(Object& parent, const Place& place, std::string_view title, Tone tone = Tone::Blue);

/// A raised tile or list row, usually 250 by 300. `card.Add<Button>()` makes it one to tap.
Object& AddCard(Object& parent, std::string name, const Place& place, Tone tone = Tone::White, bool strong = false);

struct Tile {
    Object& root;
    Image& face;
    Text& heading;
    Image& icon;
    Text& amount;
};
/// A card with a heading, a picture and an amount, as for a day's reward. Usually 250 by 300.
Tile AddTile(Object& parent, std::string name, const Place& place, std::string_view heading, Sprite icon,
             std::string_view amount, Tone tone = Tone::Blue);

/// Darkens a card under a sign, such as a tick or a lock. Hidden at first.
Object& AddCover(Object& card, std::string name, Sprite sign);

/// A sunken area that groups cards.
Object& AddWell(Object& parent, const Place& place);

/// A small coloured pill with a word on it, such as "NEW" or "x2". Usually 150 by 56.
Text& AddTag(Object& parent, const Place& place, std::string_view text, Tone tone = Tone::Red);

/// Sunbeams that turn.
Image& AddRays(Object& parent, const Place& place, Color glow, float secondsPerTurn = 24);

/// A picture that floats before turning sunbeams, usually 280 square; the beams reach further.
Image& AddPrize(Object& parent, const Place& place, Sprite picture, Color glow = Color::Hex(0xffd23f));

/// A white speech bubble whose tail hangs below it, `tailX` from its middle. Fill it with a note or an icon.
Object& AddBubble(Object& parent, std::string name, const Place& place, float tailX = 0);

}  // namespace content::widgets
