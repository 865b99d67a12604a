/*
 * Builds counters, bars and dials on a pill-faced track. Nearly all insets and letter sizes are
 * fractions of the track's height, read once it is placed, so a meter of another size keeps its
 * proportions. AddFill makes the part that grows, and whoever holds the returned struct drives it
 * through `fillAmount`.
 */
#include "content/art/widgets/Meters.h"

#include "content/art/widgets/Icons.h"

namespace content::widgets {

Image& AddFill(Object& parent, const Place& place, Sprite sprite, engine::Fill fill) {
    Image& image = AddImage(parent, "Fill", place, std::move(sprite));
    image.fill = fill;
    image.fillAmount = 0;
    return image;
}

Counter AddCounter(Object& parent, std::string name, const Place& place, Sprite icon, std::string_view value) {
    Image& pill = AddImage(parent, std::move(name), place.OrSized(270, 72), PillFace());
    const float height = pill.Area().Size().y;
    // At a height of 72 the icon is about 101 square, so it juts out above and below the pill, and
    // the value starts 78 from the left.
    Image& picture = AddIcon(pill.Self(), Left(height * 0.32f, 0, height * 1.4f, height * 1.4f), std::move(icon));
    Text& label = AddLabel(pill.Self(), Stretch(height * 1.08f, 0, height * 0.32f, 0), value, height * 0.66f);
    return {pill.Self(), picture, label.Named("Value")};
}

Bar AddBar(Object& parent, std::string name, const Place& place, Tone tone) {
    Image& track = AddImage(parent, std::move(name), place.OrSized(600, 64), PillFace());
    const float height = track.Area().Size().y;
    Image& fill = AddFill(track.Self(), Stretch(height * 0.11f), BarFace(tone), engine::Fill::Bar);
    return {track.Self(), fill, AddLabel(track.Self(), Stretch(height / 2, 0, height / 2, 0), "", height * 0.58f)};
}

LevelBar AddLevelBar(Object& parent, std::string name, const Place& place) {
    // Sized here first, so that the usual 600 by 64 of AddBar does not apply.
    const Bar bar = AddBar(parent, std::move(name), place.OrSized(380, 72), Tone::Blue);
    const float height = bar.root.Require<Rect>().Size().y;
    // AddBar insets its caption by half the height on both sides. The star takes up the left end,
    // so that inset grows to 1.1 of the height, about 79 at 72.
    bar.caption.Area().SetPlace(Stretch(height * 1.1f, 0, height * 0.4f, 0));
    Image& star = AddIcon(bar.root, Left(height * 0.22f, 4, height * 1.85f, height * 1.85f), icons::Star());
    Text& level = AddLabel(star.Self(), At(0, -height * 0.06f, height * 0.9f, height), "1", height * 0.72f);
    return {bar, star, level.Named("Level")};
}

Dial AddDial(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone) {
    const Shades shades = ShadesOf(tone);
    Image& track = AddImage(parent, std::move(name), place.OrSized(130, 130), PillFace());
    const float side = track.Area().Size().y;
    Image& fill = AddFill(track.Self(), Stretch(side * 0.04f), Sprite::Round().Gradient(shades.light, shades.main),
                          engine::Fill::Clockwise);
    // Covers the middle of the fill and leaves a ring. At 130 the fill starts 5.2 from the edge
    // and the disc 20.8, so the ring is 15.6 wide. It must come after the fill and before the
    // icon.
    AddImage(track.Self(), "Disc", Stretch(side * 0.16f), Sprite::Round());
    return {track.Self(), fill, AddIcon(track.Self(), Stretch(side * 0.25f), std::move(icon))};
}

}  // namespace content::widgets
