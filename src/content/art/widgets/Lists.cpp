/*
 * Arranges widgets in rows, columns, grids, scrolling lists and tabs. The first three differ only
 * in the column count they give AddArranged, where 0 means a single row; a scroll list puts the
 * same kind of layout on the content of its view. Tabs are a row of buttons plus one page each,
 * joined by a TabBar that keeps no record of the chosen tab but reads it from the pages.
 */
#include "content/art/widgets/Lists.h"

#include "engine/ui/Layout.h"

namespace content::widgets {
namespace {

using engine::Arrangement;
using engine::Layout;
using engine::Ref;

// A stretched place can have a size of zero too, but its anchors differ, so it keeps the extent it
// gets from its parent.
Object& AddArranged(Object& parent, std::string name, const Place& place, int columns, float spacing) {
    // One without a size takes that of its children, so that it can be arranged in turn.
    const bool fits = place.size == Vec2(0) && place.anchorMin == place.anchorMax;
    Object& group = AddGroup(parent, std::move(name), place);
    group.Add<Layout>(Arrangement{.columns = columns, .spacing = Vec2(spacing), .fitsWidth = fits, .fitsHeight = fits});
    return group;
}

/// Shows one page at a time, and lights the tab of the one that is showing.
class TabBar : public engine::Component {
public:
    void Add(Button& button, Object& page) {
        // The index is taken before the push below, so the first tab gets 0. In the other order
        // each button would open the page after its own.
        button.clicked.Connect(*this, [this, chosen = tabs.size()] { Show(chosen); });
        tabs.push_back({button.Face(), page});
        Paint();
    }

private:
    struct Entry {
        Ref<Image> face;
        Ref<Object> page;
    };

    // Looks at the pages every frame, which is how the tabs follow a page that other code shows or
    // hides. Show relies on this as well, since it does not paint.
    void OnLateUpdate() override { Paint(); }

    void Show(size_t chosen) {
        for (size_t i = 0; i < tabs.size(); ++i) tabs[i].page->SetActive(i == chosen);
    }

    void Paint() {
        // Goes by the page's own flag, so hiding a whole panel does not change which tab is lit.
        for (const Entry& tab : tabs) tab.face->sprite = tab.page->ActiveSelf() ? lit : unlit;
    }

    std::vector<Entry> tabs;
    const Sprite lit = ButtonFace(Tone::Yellow);
    const Sprite unlit = ButtonFace(Tone::Grey);
};

}  // namespace

Object& AddRow(Object& parent, const Place& place, float spacing) {
    return AddArranged(parent, "Row", place, 0, spacing);
}

Object& AddColumn(Object& parent, const Place& place, float spacing) {
    return AddArranged(parent, "Column", place, 1, spacing);
}

Object& AddGrid(Object& parent, const Place& place, int columns, float spacing) {
    return AddArranged(parent, "Grid", place, columns, spacing);
}

ScrollList AddScrollList(Object& parent, std::string name, const Place& place, int columns, float spacing) {
    const bool sideways = columns == 0;
    Object& well = AddImage(parent, std::move(name), place, WellFace()).Self();
    // Inset along the axis, so that what slides out is cut before the well's round corners.
    ScrollView& view = AddScrollView(well, "View", sideways ? Stretch(10, 0, 10, 0) : Stretch(0, 10, 0, 10),
                                     sideways ? engine::Axis::Horizontal : engine::Axis::Vertical);
    // The content grows with its children along the scrolling axis only. The padding of 12 and the
    // view's inset of 10 make up the margin of 22 at the ends.
    view.content->Self().Add<Layout>(Arrangement{.columns = columns,
                                                 .spacing = Vec2(spacing),
                                                 .padding = Vec2(12),
                                                 .fitsWidth = sideways,
                                                 .fitsHeight = !sideways});
    return {view, view.content->Self()};
}

std::vector<Tab> AddTabs(Object& parent, const Place& bar, const Place& pages,
                         const std::vector<std::string_view>& captions) {
    constexpr float kGap = 14;
    // With a size assured by OrSized, the row is not fitted to its children, whose width is worked
    // out from it below.
    Object& row = AddArranged(parent, "Tabs", bar.OrSized(800, 112), 0, kGap);
    TabBar& switcher = row.Add<TabBar>();
    const Vec2 size = row.Require<Rect>().Size();
    // There is one gap fewer than there are tabs, hence the gap added before dividing. Three tabs
    // in 800 get 814 / 3 - 14, about 257.3 each, and with two gaps of 14 fill the 800.
    const float width = (size.x + kGap) / static_cast<float>(captions.size()) - kGap;
    std::vector<Tab> tabs;
    for (const std::string_view caption : captions) {
        const std::string number = std::to_string(tabs.size());
        const Tab tab{AddButton(row, "Tab" + number, Sized(width, size.y), caption),
                      AddGroup(parent, "Page" + number, pages)};
        // Only the first page starts active. This comes before switcher.Add, which paints the tabs
        // by the pages' state.
        tab.page.SetActive(tabs.empty());
        switcher.Add(tab.button, tab.page);
        tabs.push_back(tab);
    }
    return tabs;
}

}  // namespace content::widgets
