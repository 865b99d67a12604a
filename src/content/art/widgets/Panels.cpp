/*
 * Builds the larger surfaces of the kit out of groups, images and labels. A later child is drawn
 * over an earlier one, so the order of the calls is part of the look. A popup or page is a hidden
 * container with a cover and then a sheet, which holds the body, the ribbon and the close button.
 * Pieces with proportions of their own are placed first and measured afterwards.
 */
#include "content/art/widgets/Panels.h"

#include <algorithm>

#include "content/art/widgets/Icons.h"
#include "content/art/widgets/Motion.h"

namespace content::widgets {
namespace {

// Switched off before anything is added, so a panel is built unseen and the entry motions of its
// parts play when the container is shown.
Object& AddHidden(Object& parent, std::string name) {
    Object& container = AddGroup(parent, std::move(name));
    container.SetActive(false);
    return container;
}

Image& AddWindowCover(Object& parent, std::string name, Sprite sprite) {
    Image& cover = AddImage(parent, std::move(name), Window(), std::move(sprite));
    cover.Area().blocksPointer = true;
    return cover;
}

}  // namespace

Popup AddPopup(Object& parent, std::string name, std::string_view title, Vec2 size, Tone tone) {
    Object& container = AddHidden(parent, std::move(name));
    FadeIn(AddDimmer(container).Self());
    Object& sheet = PopIn(AddImage(container, "Sheet", At(0, -20, size.x, size.y), PanelFace()).Self());
    sheet.Require<Rect>().blocksPointer = true;
    Object& body = AddGroup(sheet, "Body", Stretch(40, 110, 40, 60));
    // The ribbon is 520 wide on a sheet of 900, and 620 from 1000 on. The 380 held back leaves
    // room for the tails, which stick out about 84 on each side, and for the close button.
    Text& heading = AddRibbon(sheet, Top(0, -6, std::min(size.x - 380, 620.0f), 132), title, tone);
    return {container, sheet, body, heading, AddCloseButton(sheet, TopRight(-30, -30))};
}

Popup AddPage(Object& parent, std::string name, std::string_view title, Tone tone) {
    const Shades shades = ShadesOf(tone);
    Object& container = AddHidden(parent, std::move(name));
    FadeIn(AddBackdrop(container, shades.main, shades.dark.Darker(0.35f)).Self());
    Object& sheet = PopIn(AddGroup(container, "Sheet"));
    Object& body = AddGroup(sheet, "Body", Stretch(40, 220, 40, 40));
    // Orange stands out from the other backdrops but would sink into an orange one, so that page
    // gets a red ribbon.
    Text& heading = AddRibbon(sheet, Top(0, -115, 560, 132), title, tone == Tone::Orange ? Tone::Red : Tone::Orange);
    return {container, sheet, body, heading, AddCloseButton(sheet, TopRight(-92, -112))};
}

Image& AddDimmer(Object& parent, float strength) {
    return AddWindowCover(parent, "Dimmer", Sprite::Box(0, Color::Hex(0x1d1440, strength)));
}

Image& AddBackdrop(Object& parent, Color top, Color bottom) {
    return AddWindowCover(parent, "Backdrop", Sprite::Box().Gradient(top, bottom));
}

Text& AddRibbon(Object& parent, const Place& place, std::string_view title, Tone tone) {
    const Shades shades = ShadesOf(tone);
    Object& ribbon = AddGroup(parent, "Ribbon", place.OrSized(620, 132));
    const float height = ribbon.Require<Rect>().Size().y;
    // `side` mirrors the tail: -1 hangs it on the left edge (anchor 0), 1 on the right (anchor 1).
    // The point at 22 lies inside the corners at 42 and cuts the notch.
    for (const float side : {-1.0f, 1.0f}) {
        const Sprite tail = Sprite::Polygon(
            {{-42 * side, 32}, {42 * side, 32}, {22 * side, 0}, {42 * side, -32}, {-42 * side, -32}}, 4);
        AddImage(ribbon, "Tail",
                 Anchored({0.5f + side / 2, 0.5f}, side * height * 0.14f, -height * 0.17f, height, height),
                 tail.Gradient(shades.main, shades.dark).Bordered(4, kInk));
    }
    Object& band = AddImage(ribbon, "Band", Stretch(), ButtonFace(tone, 30)).Self();
    // The extra kLip at the bottom centres the title on the band's face, above its lip.
    return AddLabel(band, Stretch(30, 12, 30, 12 + kLip), title, height * 0.5f).Named("Title");
}

Object& AddCard(Object& parent, std::string name, const Place& place, Tone tone, bool strong) {
    return AddImage(parent, std::move(name), place.OrSized(250, 300), CardFace(tone, strong)).Self();
}

Tile AddTile(Object& parent, std::string name, const Place& place, std::string_view heading, Sprite icon,
             std::string_view amount, Tone tone) {
    Object& card = AddCard(parent, std::move(name), place, tone);
    const Vec2 size = card.Require<Rect>().Size();
    // A fifth of the card's height, at most 64. On 250 by 300 it is 60: the icon keeps 78 clear
    // above and 84 below, which leaves it 202 by 138.
    const float line = std::min(size.y * 0.2f, 64.0f);
    Image& picture = AddIcon(card, Stretch(24, line + 18, 24, line + 24), std::move(icon));
    Text& top = AddNote(card, Top(0, -line / 2 - 12, size.x - 36, line * 0.8f), heading, line * 0.6f).Named("Heading");
    Text& bottom = AddLabel(card, Bottom(0, line / 2 + 22, size.x - 36, line), amount, line * 0.74f).Named("Amount");
    return {card, card.Require<Image>(), top, picture, bottom};
}

// Call it after the card's content is added, since it must lie over that. Its corner radius of 36
// is CardFace's, so the shade keeps to the card's outline.
Object& AddCover(Object& card, std::string name, Sprite sign) {
    Object& cover = AddImage(card, std::move(name), Stretch(), Sprite::Box(36, kInk.WithAlpha(0.55f))).Self();
    cover.SetActive(false);
    const Vec2 size = cover.Require<Rect>().Size();
    const float side = std::min(std::min(size.x, size.y) * 0.6f, 140.0f);
    AddIcon(cover, Sized(side, side), std::move(sign));
    return cover;
}

Object& AddWell(Object& parent, const Place& place) { return AddImage(parent, "Well", place, WellFace()).Self(); }

Text& AddTag(Object& parent, const Place& place, std::string_view text, Tone tone) {
    const Shades shades = ShadesOf(tone);
    const Sprite face = Sprite::Round().Gradient(shades.light, shades.main).Bordered(4, kInk);
    Image& tag = AddImage(parent, "Tag", place.OrSized(150, 56), face);
    return AddLabel(tag.Self(), Stretch(16, 5, 16, 7), text, tag.Area().Size().y * 0.58f);
}

Image& AddRays(Object& parent, const Place& place, Color glow, float secondsPerTurn) {
    Image& rays = AddImage(parent, "Rays", place, icons::Rays());
    rays.color = glow;
    Revolve(rays.Self(), secondsPerTurn);
    return rays;
}

Image& AddPrize(Object& parent, const Place& place, Sprite picture, Color glow) {
    Object& prize = AddGroup(parent, "Prize", place.OrSized(280, 280));
    const Vec2 size = prize.Require<Rect>().Size();
    // A negative inset pushes the rays out by half the shorter side all round: 280 square gives
    // 560 square, 400 by 320 gives 720 by 640.
    AddRays(prize, Stretch(-0.5f * std::min(size.x, size.y)), glow, 14);
    Image& icon = AddIcon(prize, Stretch(), std::move(picture));
    Bob(icon.Self(), {0, size.y * 0.04f}, 2);
    return icon;
}

Object& AddBubble(Object& parent, std::string name, const Place& place, float tailX) {
    Object& bubble = AddGroup(parent, std::move(name), place.OrSized(640, 220));
    const Vec2 size = bubble.Require<Rect>().Size();
    const float shorter = std::min(size.x, size.y);
    const float side = std::min(shorter * 0.42f, 80.0f);
    // Matches the tail's outline, which is 7.5 in a drawing 100 wide. At 640 by 220 the tail's
    // side is 80 and both outlines are 6.
    const float edge = side * 0.075f;
    const Sprite tail = Sprite::Polygon({{-36, 30}, {36, 30}, {0, -30}}, 5);
    const Place tailPlace = Bottom(tailX, -side * 0.08f, side, side);
    // The tail's outline lies under the body and its fill over it, which joins the two.
    AddImage(bubble, "TailEdge", tailPlace, tail.Bordered(7.5f, kInk));
    AddImage(bubble, "Body", Stretch(), Sprite::Box(std::min(shorter * 0.4f, 56.0f)).Bordered(edge, kInk));
    AddImage(bubble, "Tail", tailPlace, tail);
    return bubble;
}

}  // namespace content::widgets
