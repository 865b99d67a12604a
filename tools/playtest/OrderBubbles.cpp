/*
 * Turns order bubbles and side buttons into pixel boxes, so that the two can be compared. A bubble
 * stands in the world and goes through the main camera, while a button goes through the canvas.
 * Boxes collide only when their shared part has an area above 0, so two that merely touch are
 * clear.
 */
#include "playtest/OrderBubbles.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "playtest/Controls.h"

namespace playtest {

using engine::Vec2;
using engine::Vec3;

// Each side stops at 0. Boxes 10 apart in x and 20 apart in y would otherwise give -10 times -20,
// an area of 200.
float ScreenBox::Area() const { return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f); }

ScreenBox ScreenBox::Within(const ScreenBox& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
}

std::optional<ScreenBox> BubbleOnScreen(const restaurant::MenuOrderCtrl& order) {
    const engine::Object& sign = order.Self().Child("Sign");
    const auto& bubble = sign.Child("Bubble").Require<engine::Rect>();
    if (!order.IsRunning() || !bubble.Self().ActiveInHierarchy()) return std::nullopt;
    const engine::Camera& lens = *engine::Camera::Main();
    const Vec3 right = lens.Self().Rotation() * engine::kRight;
    const Vec3 up = lens.Self().Rotation() * engine::kUp;
    const Vec2 size = bubble.Size() / engine::Canvas::kUnitsPerMetre;
    const Vec2 pivot = bubble.Pivot();
    ScreenBox box;
    // Corners are offsets from the pivot: 2 m of width with the pivot at 0.5 reaches 1 m to either
    // side. The box starts inside out, so the first corner sets both its ends.
    for (const float across : {-pivot.x, 1 - pivot.x}) {
        for (const float along : {-pivot.y, 1 - pivot.y}) {
            const Vec3 pixel = lens.WorldToScreen(sign.Position() + right * (across * size.x) + up * (along * size.y));
            box.low = glm::min(box.low, Vec2(pixel));
            box.high = glm::max(box.high, Vec2(pixel));
        }
    }
    const ScreenBox screen{{0, 0}, engine::Input::ScreenSize()};
    // The screen only decides whether there is a result; the box returned isn't cut at its edge.
    if (box.Within(screen).Area() <= 0) return std::nullopt;
    return box;
}

std::vector<ScreenBox> SideButtons() {
    std::vector<ScreenBox> boxes;
    for (const char* column : {"ButtonLeft", "ButtonRight"}) {
        const engine::Object* group = FindShown(column);
        if (!group) continue;
        for (const auto& rect : group->GetAllInChildren<engine::Rect>()) {
            // The group's own rectangle would count the gaps between the buttons as covered.
            if (!rect->Self().ActiveInHierarchy() || &rect->Self() == group) continue;
            const Vec2 half = rect->Size() / 2.0f;
            const Vec2 one = engine::Canvas::ToScreen(rect->Centre() - half);
            const Vec2 other = engine::Canvas::ToScreen(rect->Centre() + half);
            boxes.push_back({glm::min(one, other), glm::max(one, other)});
        }
    }
    return boxes;
}

bool IsClearOfSideButtons(const ScreenBox& box) {
    return std::ranges::none_of(SideButtons(), [&](const ScreenBox& button) { return box.Within(button).Area() > 0; });
}

}  // namespace playtest
