#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Rect.h"
#include "engine/ui/TextStyle.h"

namespace engine {

struct TextLayout;

/// Shows UTF-8 text, with emoji and named sprites in line, in its element's rectangle. Setting it every step is cheap.
class Text final : public Component {
public:
    Color color{};
    /// A bar after the last character, for text fields.
    bool showsCaret = false;

    void Set(std::string_view text);
    void Set(std::int64_t number) { Set(std::to_string(number)); }
    const std::string& Value() const { return value; }

    const TextStyle& Style() const { return style; }
    Text& SetStyle(const TextStyle& replacement);
    // These chain after the call that made the text.
    Text& Sized(float size);
    Text& Aligned(Align align);
    Text& Wrapped();
    Text& Colored(Color letters);
    /// Shows "<name>" as it stands: for whatever a player has typed.
    Text& Plain();
    /// Renames its object, so that it can be found.
    Text& Named(std::string name);

    Rect& Area() const { return Self().Require<Rect>(); }

private:
    friend class CanvasPainter;

    TextStyle& Restyle();

    std::string value;
    TextStyle style;
    /// Set when first drawn, and dropped by any change.
    mutable std::shared_ptr<const TextLayout> layout;
};

/// A new element that shows `text`.
Text& AddText(Object& parent, std::string name, const Place& place, std::string_view text, const TextStyle& style = {});

}  // namespace engine
