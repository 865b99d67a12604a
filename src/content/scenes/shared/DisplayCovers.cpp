/*
 * Gathers the rectangles of the display's visible parts, which it finds by the names "UITop" and
 * "Sides", into one list of lower and upper corners. A group that isn't found adds nothing, so the
 * list may be empty.
 */
#include "content/scenes/shared/DisplayCovers.h"

#include "engine/ui/Rect.h"

namespace content {
namespace {

using foundation::guidance::SeenBounds;

void AddShown(const engine::Object& group, std::vector<SeenBounds>& covers) {
    for (const engine::Object* part : group.Children()) {
        const auto* rect = part->Get<engine::Rect>();
        if (!rect || !part->ActiveInHierarchy()) continue;
        // A centre of (100, 50) and a size of (40, 20) give the corners (80, 40) and (120, 60).
        const engine::Vec2 half = rect->Size() / 2.0f;
        covers.push_back({rect->Centre() - half, rect->Centre() + half});
    }
}

}  // namespace

std::vector<SeenBounds> DisplayCovers(const engine::Object& screen) {
    std::vector<SeenBounds> covers;
    if (const engine::Object* top = screen.FindChild("UITop")) AddShown(*top, covers);
    // One level deeper than the top bar: the children here are columns, and their children are
    // what gets measured.
    if (const engine::Object* sides = screen.FindChild("Sides")) {
        for (const engine::Object* column : sides->Children()) AddShown(*column, covers);
    }
    return covers;
}

}  // namespace content
