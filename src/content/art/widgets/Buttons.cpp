/*
 * Builds the tappable widgets from pictures, labels and a Button component that sits on the same
 * object as the picture. All but the bare text button and the text field start in AddFace;
 * captions, icons and badges then follow as children. Insets and letter sizes are often measured
 * from the finished button, so a place with its own size gets parts to match. The extra kLip in
 * the bottom insets centres the contents on the raised face and not on the lip below it.
 */
#include "content/art/widgets/Buttons.h"

#include <algorithm>

#include "content/art/widgets/Icons.h"
#include "content/art/widgets/Motion.h"

namespace content::widgets {
namespace {

Button& AddFace(Object& parent, std::string name, const Place& place, Sprite face) {
    return AddImage(parent, std::move(name), place, std::move(face)).Self().Add<Button>();
}

/// Green is the colour of going ahead, which makes a green button its panel's main one, for the Enter key.
Button& Keyed(Button& button, Tone tone) {
    // Only AddButton and AddPriceButton pass through here, so a green icon or side button gets no
    // Enter key.
    if (tone == Tone::Green) button.shortcut = engine::Key::Enter;
    return button;
}

}  // namespace

Button& AddButton(Object& parent, std::string name, const Place& place, std::string_view caption, Tone tone) {
    Button& button = AddFace(parent, std::move(name), place.OrSized(380, 136), ButtonFace(tone));
    // Letters take 41% of the height, held between 30 and 68. The usual 136 gives about 56; a
    // height of 60 would give 24.6 and is raised to 30.
    const float size = std::clamp(button.Area().Size().y * 0.41f, 30.0f, 68.0f);
    AddLabel(button.Self(), Stretch(24, 12, 24, 12 + kLip), caption, size);
    return Keyed(button, tone);
}

PriceButton AddPriceButton(Object& parent, std::string name, const Place& place, std::string_view caption,
                           std::string_view price, Tone tone) {
    Button& button = AddFace(parent, std::move(name), place.OrSized(340, 156), ButtonFace(tone));
    // Both lines share the height above the lip. The caption spans 10% to 42% from the top and the
    // price 42% to 90%, so with a face of 100 they are 32 and 48 high. The caption's 0.58 and the
    // price's 0.42 must add up to 1, or the lines overlap or drift apart.
    const float face = button.Area().Size().y - kLip;
    AddLabel(button.Self(), Stretch(24, face * 0.1f, 24, kLip + face * 0.58f), caption, face * 0.23f);
    Text& amount = AddLabel(button.Self(), Stretch(24, face * 0.42f, 24, kLip + face * 0.1f), price, face * 0.36f);
    return {Keyed(button, tone), amount.Named("Price")};
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone) {
    Button& button = AddFace(parent, std::move(name), place.OrSized(124, 132), ButtonFace(tone));
    const float margin = button.Area().Size().y * 0.15f;
    AddIcon(button.Self(), Stretch(margin, margin, margin, margin + kLip), std::move(icon));
    return button;
}

Button& AddCloseButton(Object& parent, const Place& place) {
    Button& button = AddFace(parent, "Close", place.OrSized(112, 120), ButtonFace(Tone::Red, 56));
    button.shortcut = engine::Key::Escape;
    AddIcon(button.Self(), Stretch(26, 23, 26, 23 + kLip), icons::Cross());
    return button;
}

// The Button sits on an empty group, so no picture lies behind the caption, and the label fills
// the group.
Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string_view caption) {
    Object& object = AddGroup(parent, std::move(name), place.OrSized(420, 100));
    AddLabel(object, Stretch(), caption, 44);
    return object.Add<Button>();
}

SideButton AddSideButton(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone,
                         std::string_view caption) {
    Button& button = AddFace(parent, std::move(name), place.OrSized(132, 142), SideFace(tone));
    // At 132 by 142 these insets leave a square of 90 by 90 for the icon.
    Image& picture = AddIcon(button.Self(), Stretch(21, 21, 21, 31), std::move(icon));
    Text& label = AddLabel(button.Self(), Bottom(0, 10, button.Area().Size().x + 14, 40), caption, 30);
    return {button, picture, label, AddBadge(button.Self())};
}

Object& AddBadge(Object& element, const Place& place) {
    Object& badge = AddImage(element, "Badge", place.OrSized(50, 50), icons::Alert()).Self();
    // Hidden before Pulse is added: its tween starts when the badge is enabled and is killed when
    // it is disabled, so a hidden badge does not animate.
    badge.SetActive(false);
    Pulse(badge, 1.18f);
    return badge;
}

Switch AddSwitch(Object& parent, std::string name, const Place& place, bool on) {
    // The knob is 104 wide and sits 54 to either side of the middle. At +54 it spans 2 to 106,
    // which covers "OFF" at 44 and leaves "ON" at -44 in view.
    const Vec2 onPosition(54, 0);
    const Color onColor = Color::Hex(0x6fe04f);
    const Color offColor = Color::Hex(0xff6678);
    Button& button = AddFace(parent, std::move(name), place.OrSized(200, 92), Sprite::Round(kProse).Bordered(5, kInk));
    AddLabel(button.Self(), At(-44, 0), "ON", 34);
    AddLabel(button.Self(), At(44, 0), "OFF", 32).Colored(kSoftInk.Lighter(0.5f));
    const Sprite face = Sprite::Stack({
        {Sprite::Round(Color::Hex(0x9a9aa8)).Bordered(5, Color::Hex(0x503070))},
        {Sprite::Round().Gradient(Color::White(), Color::Hex(0xd8d8d8)), {5, 5, 5, 15}},
    });
    Image& knob = AddImage(button.Self(), "Knob", At(on ? onPosition.x : -onPosition.x, 2, 104, 108), face);
    knob.color = on ? onColor : offColor;
    // Both positions repeat the knob's height of 2, so that moving it between them shifts it only
    // sideways.
    return {button, knob, {onPosition.x, 2}, {-onPosition.x, 2}, onColor, offColor};
}

TextInput& AddField(Object& parent, std::string name, const Place& place, std::string_view placeholder, int maxLength) {
    const Sprite face = Sprite::Stack({
        {Sprite::Box(34, Color::Hex(0xddd3ec)).Bordered(5, kInk)},
        {Sprite::Box(27), {5, 14, 5, 5}},
    });
    Object& object = AddImage(parent, std::move(name), place.OrSized(640, 116), face).Self();
    // Shared by the hint and the typed text, so that both start at the same spot.
    const Place line = Stretch(32, 16, 32, 12);
    Text& hint = AddNote(object, line, placeholder, 44).Aligned(Align::Left).Colored(kSoftInk).Named("Placeholder");
    Text& value = AddText(object, "Value", line, "", {.size = 48, .align = Align::Left}).Colored(kInk);
    TextInput& field = object.Add<TextInput>();
    field.text = value;
    field.placeholder = hint.Self();
    field.maxLength = maxLength;
    return field;
}

}  // namespace content::widgets
