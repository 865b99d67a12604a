/*
 * Lays out a speech bubble with a round portrait at its left and returns the parts a caller may
 * want to change later. The two places below are ready-made spots for it on the screen.
 */
#include "content/art/hints/Speech.h"

#include "content/art/characters/CharacterRig.h"
#include "content/art/widgets/Widgets.h"

namespace content::hints {

using namespace widgets;

Speech AddSpeech(Object& parent, std::string name, const Place& place, const Look& speaker, std::string_view words) {
    Object& root = PopIn(AddGroup(parent, std::move(name), place.OrSized(1000, 300)));

    const Sprite face = Sprite::Box(48, kPaper).Bordered(6, kInk).Shadowed(kInk.WithAlpha(0.35f), 18, 10);
    Object& bubble = AddImage(root, "Bubble", Stretch(120, 70, 0, 20), face).Self();
    // The inset keeps the words clear of the medallion, which ends 250 from the root's left, while
    // they begin at 120 + 150 = 270.
    Text& text = AddNote(bubble, Stretch(150, 20, 40, 20), words, 46).Aligned(Align::Left);

    const Shades shades = ShadesOf(Tone::Blue);
    const Sprite medallion = Sprite::Stack({
        {Sprite::Round().Bordered(6, kInk)},
        {Sprite::Round().Gradient(shades.pale, shades.light), engine::Insets::All(16)},
    });
    AddImage(root, "Medallion", Left(125, -25, 250, 250), medallion);
    const Sprite figure = Sprite::Thumbnail(FigureModel(speaker), -18, 14);
    // Only the portrait bobs; the medallion behind it stays still.
    Bob(AddImage(root, "Portrait", Left(125, 10, 300, 300), figure).Self(), {0, 8}, 1.6f);
    return {root, bubble, text};
}

engine::Place UnderTopBar() {
    // The columns' buttons stand 158 units in from either side, and the counters reach 200 down.
    return Top(0, -395, 740, 300);
}

engine::Place AboveFoot() { return Bottom(0, 200, 1000, 300); }

}  // namespace content::hints
