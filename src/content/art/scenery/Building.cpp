/*
 * Makes walls, pillars and flat ground coverings. Flat pieces take their height from `Layer`: lawn
 * 0, pavement 1, floor 2, carpets 3 to 5, rugs 6 to 8, which is y = -0.04 up to 0. Pieces that
 * share a layer must not overlap, or they would flicker. A new layer on top means changing the 8
 * in `Layer` too.
 */
#include "content/art/scenery/Building.h"

namespace content::building {
using namespace palette;

namespace {

/// The middle of flat layer `index`; layers are far enough apart not to flicker, and the last lies at y = 0.
constexpr Vec3 Layer(int index) { return {0, 0.005f * float(index - 8), 0}; }

Model Sheet(int layer, Vec2 size, Paint paint) {
    ModelBuilder sheet;
    sheet.Quad(Layer(layer), size, std::move(paint));
    return sheet.Build();
}

}  // namespace

Model Wall(float length, Paint paint, float height) {
    ModelBuilder wall;
    // Starts at -0.05, beneath even the lawn at -0.04, so no gap opens at the foot. The cap covers
    // its upper end and finishes at `height` + 0.02.
    wall.Box({0, height / 2 - 0.05f, 0}, {length, height, kWallThickness}, std::move(paint)).Bevel(0);
    wall.Box({0, height - 0.03f, 0}, {length + 0.08f, 0.1f, kWallThickness + 0.08f}, kWhite);
    wall.Box({0, 0.045f, 0}, {length + 0.05f, 0.19f, kWallThickness + 0.06f}, kCream).Bevel(0.02f);
    wall.Shade({0, 0, 0}, {length, kWallThickness}, 0.4f, 0.8f);
    return wall.Build();
}

Model Pillar(float height, Color trim) {
    ModelBuilder pillar;
    pillar.Box({0, height / 2, 0}, {0.42f, height + 0.1f, 0.42f}, kCream);
    pillar.Box({0, 0.07f, 0}, {0.5f, 0.24f, 0.5f}, kWhite);
    // Begins at `height` + 0.02, just where the cap of a wall of the same height ends, so the two
    // don't cut into each other.
    pillar.Box({0, height + 0.08f, 0}, {0.54f, 0.12f, 0.54f}, kWhite);
    pillar.Dome({0, height + 0.14f, 0}, {0.15f, 0.13f, 0.15f}, trim);
    pillar.Shade({0, 0, 0}, {0.45f, 0.45f});
    return pillar.Build();
}

Model Lawn(Vec2 size) { return Sheet(0, size, Surface::Stripes(kGrass, kGrass.Mixed(kLeaf, 0.14f), 1.5f)); }
Model Pavement(Vec2 size) { return Sheet(1, size, Surface::Tiles(kPavement, kGrout, 1.25f)); }
Model Floor(Vec2 size, Paint paint) { return Sheet(2, size, std::move(paint)); }

Model Carpet(Vec2 size, Paint cloth, Paint border) {
    ModelBuilder carpet;
    carpet.Quad(Layer(3), size, border);
    carpet.Quad(Layer(4), size - 0.24f, std::move(cloth));
    const Vec3 along = size.x > size.y ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    // One diamond for each full 1.5 of the longer side: a length of 5 gives 3, at -1.5, 0 and 1.5.
    // Anything shorter than 1.5 has none.
    const int count = static_cast<int>(std::max(size.x, size.y) / 1.5f);
    for (int i = 0; i < count; ++i) {
        carpet.Quad(Layer(5) + along * (1.5f * (float(i) - float(count - 1) / 2)), {0.2f, 0.2f}, border).Turn(0, 45, 0);
    }
    return carpet.Build();
}

Model Rug(Vec2 size, Color color) {
    ModelBuilder rug;
    rug.Quad(Layer(6), size, color);
    rug.Quad(Layer(7), size - 0.26f, kCream);
    rug.Quad(Layer(8), size - 0.4f, Surface::Diamonds(color.Lighter(0.35f), color.Lighter(0.55f), 0.4f));
    return rug.Build();
}

Model RoundRug(float radius, Color color) {
    ModelBuilder rug;
    rug.Disc(Layer(6), radius, color);
    rug.Disc(Layer(7), radius - 0.14f, kCream);
    rug.Disc(Layer(8), radius - 0.22f, color.Lighter(0.45f));
    return rug.Build();
}

}  // namespace content::building
