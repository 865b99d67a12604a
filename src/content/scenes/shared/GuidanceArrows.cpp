/*
 * Builds the two golden arrows that guide the player: a marker with several styles that stands at
 * a spot, and an arrow on the floor that shows a direction. AddGuidanceArrows only stores a name
 * and a furnishing function for each in the effects manager. Those functions later fill an empty
 * object with its canvases, its trigger and its controller.
 */
#include "content/scenes/shared/GuidanceArrows.h"

#include "content/art/widgets/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "foundation/effects/FXManager.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/guidance/DirectionArrowCtrl.h"
#include "foundation/guidance/Guidance.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kMarkerStyles = 7;

// The outline is a shaft 26 wide that meets a head 68 wide at y = 0 and ends in a tip at (0, 38).
// Both callers turn it by 180 degrees, so that it points to the lower edge of its canvas.
Sprite GoldArrow(float degrees) {
    const Sprite shape = Sprite::Polygon({{-13, -38}, {13, -38}, {13, 0}, {34, 0}, {0, 38}, {-34, 0}, {-13, 0}}, 4);
    return Sprite::Icon(
        {{shape.Gradient(Color::Hex(0xffee58), Color::Hex(0xffb020)).Bordered(5, kInk), {}, {100, 100}, degrees}});
}

/// A ring on the ground under a bouncing arrow. A spot's is small and low, to stay clear of the spot's own timer.
Object& AddStyle(Object& parent, bool isSpot) {
    Object& style = parent.AddChild("Style");
    // Lifted by 0.01, so that the ring doesn't lie in the same plane as the floor and flicker
    // against it.
    Object& floor = AddFloorCanvas(style, "Ring", {0, 0.01f, 0}, Vec2(isSpot ? 110 : 225));
    Object& ring = Pulse(AddImage(floor, "Edge", Stretch(), Sprite::Ring(18, kInk.WithAlpha(0.55f))).Self(), 1.14f);
    AddImage(ring, "Band", Stretch(3), Sprite::Ring(12, kHighlight));

    const float side = isSpot ? 72 : 115;
    Object& arrow = AddFloatingCanvas(style, "Arrow", {0, isSpot ? 0.55f : 1.9f, 0});
    // The bounce scales with the icon: 72 * 0.3 = 21.6 units for a spot, 115 * 0.3 = 34.5
    // otherwise.
    Bob(AddIcon(arrow, Sized(side, side), GoldArrow(180)).Self(), {0, side * 0.3f}, 0.8f);
    return style;
}

void FurnishMarker(Object& marker) {
    auto& ctrl = marker.Add<foundation::DestinationArrowCtrl>();
    engine::AddRoundTrigger(marker, 0.35f);
    ctrl.arrow = marker.AddChild("Positions");
    // A style's index is its place in the controller's list, so the order matters: the small
    // version must land exactly at kSpotStyle.
    for (int style = 0; style < kMarkerStyles; ++style) {
        ctrl.potisions.emplace_back(AddStyle(*ctrl.arrow, style == foundation::guidance::kSpotStyle));
    }
}

void FurnishDirection(Object& direction) {
    // A floor canvas is read from +z, so its lower edge is the one that leads.
    Object& arrow = AddFloorCanvas(direction, "Arrow", {0, 0.25f, 0}, {120, 120});
    arrow.Require<engine::Canvas>().alwaysOnTop = true;
    // The negative y moves the arrow toward the lower edge, the way it points.
    Bob(AddIcon(arrow, Stretch(), GoldArrow(180)).Self(), {0, -26}, 0.7f);
    auto& ctrl = direction.Add<foundation::DirectionArrowCtrl>();
    ctrl.arrow = arrow;
    ctrl.distanceLimit = 1.6f;
}

}  // namespace

void AddGuidanceArrows(foundation::FXManager& effects) {
    effects.destinationArrow = {"DestinationArrow", FurnishMarker};
    effects.directionArrow = {"DirectionArrow", FurnishDirection};
}

}  // namespace content
