/*
 * Builds tweens for the properties of interface elements. Each passes a getter and a setter, or
 * one accessor for both, to Property, which reads the start at the tween's turn and writes the
 * mixed value at each progress.
 */
#include "engine/ui/ElementTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::tween {
namespace {

template <class T>
T Mix(T from, T to, float progress) {
    return Lerp(from, to, progress);
}
Color Mix(Color from, Color to, float progress) { return from.Mixed(to, progress); }

template <class Target, class T, class Get, class Set>
Tween Property(Ref<Target> target, T to, float seconds, Get get, Set set) {
    // The tween's target is the element's object, so that killing by object finds it and its
    // destruction ends the tween.
    return {target->Self(), seconds, [=]() -> Tween::Apply {
                // T(...) gives `from` the type of `to`, since Mix takes both as one type.
                return [=, from = T(std::invoke(get, *target))](float progress) {
                    std::invoke(set, *target, progress == 1 ? to : Mix(from, to, progress));
                };
            }};
}

/// `field` gives a reference into the target.
template <class Target, class T, class Field>
Tween Property(Ref<Target> target, T to, float seconds, Field field) {
    // std::invoke on a member pointer or on kAlpha yields a reference, so the same accessor serves
    // to read and to assign.
    return Property(target, to, seconds, field, [field](Target& held, T value) { std::invoke(field, held) = value; });
}

constexpr auto kAlpha = [](auto& graphic) -> float& { return graphic.color.a; };

}  // namespace

Tween AnchoredMove(Ref<Rect> rect, Vec2 to, float seconds) {
    return Property(rect, to, seconds, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition);
}

Tween Resize(Ref<Rect> rect, Vec2 to, float seconds) {
    return Property(rect, to, seconds, &Rect::Size, &Rect::SetSize);
}

// At 0 the element and its children no longer take the pointer or shortcuts, as the Interface
// skips them.
Tween Fade(Ref<Rect> rect, float to, float seconds) { return Property(rect, to, seconds, &Rect::alpha); }
// Leaves Rect::alpha alone, so an image faded to 0 can still block the pointer.
Tween Fade(Ref<Image> image, float to, float seconds) { return Property(image, to, seconds, kAlpha); }
Tween Fade(Ref<Text> text, float to, float seconds) { return Property(text, to, seconds, kAlpha); }
// Writes the whole colour, alpha included, so it competes with a Fade of the same image.
Tween Tint(Ref<Image> image, Color to, float seconds) { return Property(image, to, seconds, &Image::color); }
Tween Tint(Ref<Text> text, Color to, float seconds) { return Property(text, to, seconds, &Text::color); }
Tween FillAmount(Ref<Image> image, float to, float seconds) { return Property(image, to, seconds, &Image::fillAmount); }

}  // namespace engine::tween
