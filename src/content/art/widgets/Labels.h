#pragma once

#include "content/art/widgets/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Every widget is added to a parent at a `Place`, and hands back the parts that a panel needs to drive it.
namespace content::widgets {

using namespace engine::place;
using engine::Align;
using engine::Image;
using engine::Object;
using engine::Place;
using engine::Rect;
using engine::Text;
using engine::Vec2;

/// A new top-level screen canvas. Higher orders lie on top.
Object& AddScreen(std::string name, int order = 0);

/// An empty element, to show, hide or move its children together.
Object& AddGroup(Object& parent, std::string name, const Place& place = Stretch());

/// White outlined text, which reads on anything. It may hold emoji and the tags of Icons.h, and shrinks to fit its
/// place; a place without a size sets no limit, and is the point that the text is aligned on.
Text& AddLabel(Object& parent, const Place& place, std::string_view text, float size = 48);
engine::TextStyle LabelStyle(float size);

/// Dark text that wraps, for sentences on paper and cards.
Text& AddNote(Object& parent, const Place& place, std::string_view text, float size = 40);

/// Usually 120 square.
Image& AddIcon(Object& parent, const Place& place, Sprite sprite);

}  // namespace content::widgets
