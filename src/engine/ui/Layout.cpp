/*
 * Groups an element's active child rectangles into rows and sets their local positions, without
 * setting their sizes. An enabled layout is registered with Interface, and Disturb or a changed
 * child list makes the next Settle run Arrange. That measures the rows, fits the element around
 * them where asked, then places them from the top down.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

struct Row {
    std::vector<Rect*> items;
    Vec2 size;
};

std::vector<Row> RowsOf(const Object& parent, const Arrangement& arrangement) {
    std::vector<Row> rows;
    for (const Object* child : parent.Children()) {
        Rect* item = child->ActiveSelf() && !child->IsDoomed() ? child->Get<Rect>() : nullptr;
        if (!item) continue;
        // A row gets its first item as soon as it is made, so its count never equals a `columns`
        // of 0 and everything stays in one row.
        if (rows.empty() || std::ssize(rows.back().items) == arrangement.columns) rows.emplace_back();
        Row& row = rows.back();
        row.size.x += item->Size().x + (row.items.empty() ? 0 : arrangement.spacing.x);
        row.size.y = std::max(row.size.y, item->Size().y);
        row.items.push_back(item);
    }
    return rows;
}

}  // namespace

void Layout::OnEnable() {
    Interface::Get().layouts.push_back(this);
    Disturb();
}

void Layout::OnDisable() { std::erase(Interface::Get().layouts, this); }

bool Layout::Settle() {
    if (!disturbed && arranged == Self().Children()) return false;
    Arrange();
    arranged = Self().Children();
    // Cleared after Arrange, whose SetSize can disturb this same layout through CarryChildren.
    disturbed = false;
    return true;
}

void Layout::Arrange() {
    Rect* rect = Self().Get<Rect>();
    if (!rect) return;
    const auto& [columns, spacing, padding, align, fitsWidth, fitsHeight] = arrangement;
    const std::vector<Row> rows = RowsOf(Self(), arrangement);
    // Starting one gap short leaves no gap after the last row: heights 40 and 60 with spacing 10
    // make 110.
    Vec2 block(0, rows.empty() ? 0 : -spacing.y);
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + row.size.y + spacing.y};
    rect->SetSize(glm::mix(rect->Size(), block + 2.0f * padding, glm::bvec2(fitsWidth, fitsHeight)));

    const Vec2 room = rect->Size() - 2.0f * padding;
    const Vec2 corner = rect->LocalCentre() - room / 2.0f;
    // One gap above the block's top, because the loop takes off a gap along with each row's
    // height.
    float bottom = corner.y + (room.y - block.y) * align.y + block.y + spacing.y;
    for (const Row& row : rows) {
        bottom -= row.size.y + spacing.y;
        float left = corner.x + (room.x - row.size.x) * align.x;
        for (const Rect* item : row.items) {
            const Vec2 size = item->Size();
            const Vec2 itemCorner(left, bottom + (row.size.y - size.y) * align.y);
            item->Self().SetLocalPosition(Vec3(itemCorner + size * item->Pivot(), 0));
            left += size.x + spacing.x;
        }
    }
}

}  // namespace engine
