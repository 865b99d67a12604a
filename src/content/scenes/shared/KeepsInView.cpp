#include "content/scenes/shared/KeepsInView.h"

#include <algorithm>

#include "content/scenes/shared/SideColumn.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace content {
namespace {

/// How far a side button's badge stands out past the column, in canvas units, at the height of its pulse.
constexpr float kBadgeOverhang = 20;

}  // namespace

void KeepsInView::OnLateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !shown) return;
    if (!home) home = Self().LocalPosition();
    Self().SetLocalPosition(*home);

    const auto onScreen = [camera](engine::Vec3 point) -> std::optional<float> {
        const engine::Vec3 pixel = camera->WorldToScreen(point);
        if (pixel.z <= 0) return std::nullopt;
        return engine::Canvas::FromScreen(engine::Vec2(pixel)).x;
    };
    const engine::Canvas& canvas = Self().Require<engine::Canvas>();
    const engine::Vec3 right = canvas.Axes(glm::inverse(camera->WorldToEye())).first;
    const engine::Vec3 middle = Self().Position();
    const auto here = onScreen(middle);
    const auto beside = onScreen(middle + right);
    if (!here || !beside || *beside == *here) return;

    // Screen units per canvas unit, and the room that the window leaves between the side buttons.
    const float scale = *beside - *here;
    const float half = std::abs(scale) * (shown->Size().x / 2 + kSideMargin);
    const float window = engine::Canvas::WindowSize().x / 2;
    const float edge = window - kSideColumnReach - kBadgeOverhang;
    if (edge <= half) return;
    // One wholly out of sight stays there: brought in, it would lie over the bubbles of what the screen does show.
    if (std::abs(*here) - half >= window) return;
    const float wanted = std::clamp(*here, half - edge, edge - half);
    if (wanted != *here) Self().SetPosition(middle + right * ((wanted - *here) / scale));
}

}  // namespace content
