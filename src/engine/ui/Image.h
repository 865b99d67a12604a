#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// The way a partly filled image grows.
enum class Fill {
    Rightward,
    Leftward,
    Upward,
    Downward,
    /// Around the middle, from the top.
    Clockwise,
    Anticlockwise,
    /// Rightward, by stretching instead of cutting, so that a bar keeps its round end.
    Bar,
};

/// Shows a sprite in its element's rectangle, beneath the element's text and children.
class Image final : public Component {
public:
    Sprite sprite;
    /// Multiplies the sprite's own colours.
    Color color{};
    /// How much is shown, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Rightward;

    Rect& Area() const { return Self().Require<Rect>(); }
};

/// A new element that shows `sprite`.
inline Image& AddImage(Object& parent, std::string name, const Place& place, Sprite sprite) {
    Image& image = AddRect(parent, std::move(name), place).Self().Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

}  // namespace engine
