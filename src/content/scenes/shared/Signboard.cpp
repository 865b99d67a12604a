/*
 * Models a sign in two parts, the posts and the tilted board, and lays a canvas on the board for
 * the lettering. The canvas is a child of the board, so whatever is written on it shares the tilt.
 */
#include "content/scenes/shared/Signboard.h"

#include "content/art/scenery/Place.h"
#include "content/art/widgets/WorldSigns.h"
#include "engine/ui/Canvas.h"

namespace content {

engine::Object& PlaceSignboard(engine::Object& parent, Vec3 position, Vec2 size, Color color, float height) {
    constexpr float kFrame = 0.16f;
    ModelBuilder posts;
    // The posts stand 0.36 of the width either side of the middle: 0.9 for a board of 2.5.
    for (float side : kSides)
        posts.Box({side * size.x * 0.36f, height / 2, -0.1f}, {0.12f, height, 0.12f}, palette::kWood);
    Place(parent, posts.Build(), position);

    ModelBuilder board;
    board.Box({0, 0, 0}, {size, 0.12f}, palette::kGold).Bevel(0.06f);
    // Smaller by 0.16 and 0.03 further forward, the panel leaves a gold rim of 0.08 all round. Its
    // front lies at 0.09, just behind the canvas at 0.11.
    board.Box({0, 0, 0.03f}, {size - kFrame, 0.12f}, color).Bevel(0.03f);
    engine::Object& object = Place(parent, board.Build(), position + engine::kUp * height);
    object.SetLocalEuler({-35, 0, 0});
    return widgets::AddWallCanvas(object, "Lettering", {0, 0, 0.11f}, size * engine::Canvas::kUnitsPerMetre);
}

void PlaceName(engine::Object& parent, Vec3 position, std::string_view name, Color color) {
    widgets::AddLabel(PlaceSignboard(parent, position, {2.5f, 0.8f}, color, 0.55f), widgets::Stretch(10), name, 44);
}

}  // namespace content
