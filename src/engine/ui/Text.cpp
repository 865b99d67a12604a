/*
 * Holds a string and its style, with a cached layout that is dropped when either changes. The
 * setters return the text itself, so that they can be chained.
 */
#include "engine/ui/Text.h"

namespace engine {

Text& AddText(Object& parent, std::string name, const Place& place, std::string_view text, const TextStyle& style) {
    Text& added = AddRect(parent, std::move(name), place).Self().Add<Text>();
    added.Set(text);
    return added.SetStyle(style);
}

void Text::Set(std::string_view text) {
    // Setting the same text again, even every step, keeps the layout.
    if (text == value) return;
    value = text;
    layout.reset();
}

// Drops the layout before handing out the style, so change it through here.
TextStyle& Text::Restyle() {
    layout.reset();
    return style;
}

Text& Text::SetStyle(const TextStyle& replacement) {
    Restyle() = replacement;
    return *this;
}

Text& Text::Sized(float size) {
    Restyle().size = size;
    return *this;
}

Text& Text::Aligned(Align align) {
    Restyle().align = align;
    return *this;
}

Text& Text::Wrapped() {
    Restyle().wraps = true;
    return *this;
}

Text& Text::Plain() {
    Restyle().icons = nullptr;
    return *this;
}

Text& Text::Colored(Color letters) {
    // Bypasses Restyle, so recolouring keeps the layout.
    color = letters;
    return *this;
}

Text& Text::Named(std::string name) {
    Self().name = std::move(name);
    return *this;
}

}  // namespace engine
