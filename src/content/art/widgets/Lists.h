#pragma once

#include <vector>

#include "content/art/widgets/Buttons.h"
#include "engine/ui/ScrollView.h"

/// Children of these are added with `Sized(w, h)`, or `{}` for their usual size; hidden ones leave no gap.
/// A label has no usual size, so give it one.
namespace content::widgets {

using engine::ScrollView;

/// These gather their children around the middle of their place, which needs no size.
Object& AddRow(Object& parent, const Place& place, float spacing = 24);
Object& AddColumn(Object& parent, const Place& place, float spacing = 24);
Object& AddGrid(Object& parent, const Place& place, int columns, float spacing = 20);

struct ScrollList {
    ScrollView& view;
    /// The parent of the rows or cells.
    Object& content;
};
/// A list or grid in a well, with 22 of margin at its ends. It scrolls up and down; sideways when `columns` is 0.
ScrollList AddScrollList(Object& parent, std::string name, const Place& place, int columns = 1, float spacing = 16);

struct Tab {
    Button& button;
    Object& page;
};
/// A row of tabs (`bar` is usually 800 by 112), each with an empty page at `pages`; the first is showing. A tap shows
/// a tab's page and hides the others, and the tabs follow when a panel switches the pages itself. The buttons are
/// named "Tab0", "Tab1" and so on.
std::vector<Tab> AddTabs(Object& parent, const Place& bar, const Place& pages,
                         const std::vector<std::string_view>& captions);

}  // namespace content::widgets
