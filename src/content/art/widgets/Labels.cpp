/*
 * Small builders over AddText, AddImage and AddRect that settle the shared look: object names, ink
 * outline, prose colour and usual sizes. Labels and notes both hand icons::Named to their text
 * style, which is how a tag in a string finds its sign.
 */
#include "content/art/widgets/Labels.h"

#include "content/art/widgets/Icons.h"
#include "engine/ui/Canvas.h"

namespace content::widgets {

Object& AddScreen(std::string name, int order) {
    return engine::Canvas::OnScreen(Object::Create(std::move(name)), order).Self();
}

Object& AddGroup(Object& parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place).Self();
}

// The object is called "Label" until a caller renames it, as AddPriceButton does with its price.
Text& AddLabel(Object& parent, const Place& place, std::string_view text, float size) {
    return AddText(parent, "Label", place, text, LabelStyle(size));
}

engine::TextStyle LabelStyle(float size) {
    // Large letters look clogged under the outline that small ones need.
    return {.size = size, .outlineWidth = size > 80 ? 0.1f : 0.125f, .outlineColor = kInk, .icons = icons::Named};
}

Text& AddNote(Object& parent, const Place& place, std::string_view text, float size) {
    return AddText(parent, "Note", place, text, {.size = size, .wraps = true, .icons = icons::Named}).Colored(kProse);
}

Image& AddIcon(Object& parent, const Place& place, Sprite sprite) {
    return AddImage(parent, "Icon", place.OrSized(120, 120), std::move(sprite));
}

}  // namespace content::widgets
