#pragma once

#include "engine/render/Color.h"
#include "engine/timing/Tween.h"

namespace engine {

class Image;
class Rect;
class Text;

/// Tweens of interface elements. Moving, scaling and turning them is done like for any other object.
namespace tween {

Tween AnchoredMove(Ref<Rect> rect, Vec2 to, float seconds);
Tween Resize(Ref<Rect> rect, Vec2 to, float seconds);
/// The alpha of the element with all that is inside it.
Tween Fade(Ref<Rect> rect, float to, float seconds);
Tween Fade(Ref<Image> image, float to, float seconds);
Tween Fade(Ref<Text> text, float to, float seconds);
Tween Tint(Ref<Image> image, Color to, float seconds);
Tween Tint(Ref<Text> text, Color to, float seconds);
Tween FillAmount(Ref<Image> image, float to, float seconds);

}  // namespace tween
}  // namespace engine
