/*
 * Puts widgets into the world by way of canvases that lie on the floor, stand upright or face the
 * camera. The three canvas functions set how a sign stands and whether it shows through walls, and
 * the rest furnish such a canvas. Sizes of finished signs come in metres and are turned into
 * canvas units here.
 */
#include "content/art/widgets/WorldSigns.h"

#include "content/art/widgets/Motion.h"
#include "content/art/widgets/Panels.h"
#include "engine/ui/Canvas.h"

namespace content::widgets {
namespace {

using engine::Canvas;
using engine::Fill;

constexpr float kAboveRugs = 0.05f;
/// Floor signs are drawn at this size and scaled to theirs.
constexpr float kDrawnSide = 200;

/// A pad or a spot, which the display's buttons make way for.
Object& AddScaledFloorSign(Object& parent, std::string name, Vec3 position, float side) {
    // With 100 units to a metre, a pad of 1.9 gets a canvas of 190 and a face scaled by 0.95; a
    // spot of 1.3 gets 130 and 0.65. Callers therefore lay out their content in a square of 200,
    // whatever the sign's size.
    const float units = side * Canvas::kUnitsPerMetre;
    Object& canvas = AddFloorCanvas(parent, std::move(name), position, Vec2(units));
    canvas.Require<Canvas>().keepInSight = true;
    Object& face = AddGroup(canvas, "Face", Sized(kDrawnSide, kDrawnSide));
    face.SetLocalScale(units / kDrawnSide);
    return face;
}

/// A layer over a pad's face, drawn at the face's scale, that shows through whoever stands on the pad: for its price,
/// which must stay readable with the player or the pet on it.
Object& AddPadTag(Object& parent, float side) {
    Object& tag = AddScaledFloorSign(parent, "PadTag", {}, side);
    Canvas& canvas = tag.Parent()->Require<Canvas>();
    // The face beneath is the sign that the display makes way for.
    canvas.keepInSight = false;
    // This holds for a whole canvas, which is why the price has one of its own: on the face's
    // canvas it would bring the ground and the icon to the front too.
    canvas.alwaysOnTop = true;
    return tag;
}

}  // namespace

Object& AddFloorCanvas(Object& parent, std::string name, Vec3 position, Vec2 size) {
    return Canvas::InWorld(parent.AddChild(std::move(name), position + engine::kUp * kAboveRugs), Canvas::Space::Floor,
                           size)
        .Self();
}

Object& AddFloatingCanvas(Object& parent, std::string name, Vec3 position, Vec2 size) {
    Canvas& canvas = Canvas::InWorld(parent.AddChild(std::move(name), position), Canvas::Space::Facing, size);
    canvas.alwaysOnTop = true;
    return canvas.Self();
}

Object& AddWallCanvas(Object& parent, std::string name, Vec3 position, Vec2 size) {
    Canvas& canvas = Canvas::InWorld(parent.AddChild(std::move(name), position), Canvas::Space::Wall, size);
    canvas.keepInSight = true;
    return canvas.Self();
}

// The root holds all but the price, whose canvas is a second child of `parent`. To hide or move
// the pad with its price, act on `parent`, or on the price's canvas as well.
PadFace AddPadFace(Object& parent, Sprite icon, std::string_view price, float side, Tone tone) {
    const Shades shades = ShadesOf(tone);
    Object& face = AddScaledFloorSign(parent, "PadFace", {}, side);
    AddImage(face, "Ground", Stretch(4), Sprite::Box(30, kInk.WithAlpha(0.6f)).Shadowed(kInk.WithAlpha(0.2f), 9, 4));
    Image& fill = AddFill(face, Stretch(6), Sprite::Box(28).Gradient(shades.light, shades.main), Fill::Upward);
    AddImage(face, "Frame", Stretch(), Sprite::Box(34, Color::Clear()).Bordered(10, Color::White()));
    Image& picture = AddIcon(face, At(0, 30, 98, 98), std::move(icon));
    Text& amount = AddLabel(AddPadTag(parent, side), At(0, -52, 168, 60), price, 50).Named("Price");
    Text& caption = AddLabel(face, Top(0, -2, 190, 44), "", 36).Colored(kHighlight).Named("Caption");
    return {*face.Parent(), fill, picture, amount, caption};
}

Dial AddFloorSpot(Object& parent, Vec3 position, Sprite icon, float diameter, Tone tone) {
    Object& face = AddScaledFloorSign(parent, "Spot", position, diameter);
    AddImage(face, "Ground", Stretch(), Sprite::Round(kInk.WithAlpha(0.35f)).Bordered(16, Color::White()));
    // Reaches 2 beyond the ground and is 22 thick, so it covers the white border of 16 completely
    // as it fills.
    Image& fill = AddFill(face, Stretch(-2), Sprite::Ring(22, ShadesOf(tone).light), Fill::Clockwise);
    return {*face.Parent(), fill, AddIcon(face, Stretch(46), std::move(icon))};
}

Text& AddFloatingLabel(Object& parent, Vec3 position, std::string_view text, float size) {
    Text& label = AddFloatingCanvas(parent, "FloatingLabel", position, Vec2(12, 5) * size).Add<Text>();
    label.Set(text);
    return label.SetStyle(LabelStyle(size));
}

IconBubble AddIconBubble(Object& parent, std::string name, Vec3 position, Sprite icon, float side) {
    const float units = side * Canvas::kUnitsPerMetre;
    Object& canvas = AddFloatingCanvas(parent, std::move(name), position, Vec2(2 * units));
    // The pivot lies a fifth of the bubble's height below it and sits at the canvas's centre,
    // which is `position`. For a side of 0.9 the bubble is 90 high and floats 18 above that point,
    // which leaves room for the tail.
    Object& bubble = PopIn(AddBubble(canvas, "Bubble", Sized(units, units).Pivot(0.5f, -0.2f)));
    return {canvas, AddIcon(bubble, Stretch(units * 0.17f), std::move(icon))};
}

Dial AddFloatingDial(Object& parent, std::string name, Vec3 position, Sprite icon, float diameter, Tone tone) {
    Object& canvas = AddFloatingCanvas(parent, std::move(name), position, Vec2(diameter * Canvas::kUnitsPerMetre));
    const Dial dial = AddDial(canvas, "Dial", Stretch(), std::move(icon), tone);
    return {canvas, dial.fill, dial.icon};
}

}  // namespace content::widgets
