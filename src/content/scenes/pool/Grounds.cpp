/*
 * Lays the resort's ground out of flat painted areas and closes it off. Floors gathers sand, deck,
 * lawns and mats into one model, BuildSea puts water along the two open sides of the island, and
 * BuildLanding joins a ferry to the shore. An area's Layer decides what it covers, whatever the
 * order of the calls. Enclose sets where one can walk and what stops the player; its walkable area
 * overlaps those of the landings, so guests can cross from one to the other.
 */
#include <cstdint>

#include "content/art/pool/Colors.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Seaside.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"

namespace content::poolscene {
using namespace palette;
using namespace plan;
using namespace resort;
using engine::Object;

namespace {

constexpr Surface kLawn = Surface::Dots(kGrass, kGrass.Mixed(kLeaf, 0.25f), 0.7f);
// Runs from the deck over its edge at z 7.4 onto the sand, so it is laid as Court, which is above
// both.
constexpr Area kPondLawn{{-9.4f, 6.2f}, {-1.5f, 12.6f}};

/// The heights of the flat things, far enough apart not to flicker.
enum class Layer : std::uint8_t { Sea, Shallows, Foam, Sand, Deck, Court, Edging, Mat };
// The order of the enum is the order of the heights: Sea lies at -0.06, Sand at -0.039 and Mat at
// -0.011. All stay below zero, where the props stand; two more layers after Mat would break that,
// the second reaching 0.003.
constexpr float HeightOf(Layer layer) { return -0.06f + 0.007f * float(layer); }

// Areas on one layer share one height, so those with different paints must meet edge to edge and
// not overlap.
void Lay(ModelBuilder& ground, Layer layer, const Area& area, const Paint& paint) {
    ground.Quad(area.Middle() + engine::kUp * HeightOf(layer), area.Size(), paint);
}

/// Leaves a hole for the swimming pool.
void LayRoundWater(ModelBuilder& ground, Layer layer, const Area& area, const Paint& paint) {
    // Two strips run the full width behind and before the water, and two short ones fill in beside
    // it. The area has to reach past the water on all four sides, or a strip gets a negative size.
    // The pool's court, for one, keeps 1.95 m at each side, 3.5 m behind and 1.7 m in front.
    Lay(ground, layer, {area.min, {area.max.x, kWater.min.y}}, paint);
    Lay(ground, layer, {{area.min.x, kWater.max.y}, area.max}, paint);
    Lay(ground, layer, {{area.min.x, kWater.min.y}, {kWater.min.x, kWater.max.y}}, paint);
    Lay(ground, layer, {{kWater.max.x, kWater.min.y}, {area.max.x, kWater.max.y}}, paint);
}

void LayMat(ModelBuilder& ground, const Area& area, const Paint& paint, Color edging = kWhite) {
    Lay(ground, Layer::Edging, area, edging);
    Lay(ground, Layer::Mat, {area.min + 0.12f, area.max - 0.12f}, paint);
}

Model Floors() {
    ModelBuilder ground;
    // Sand, deck and court must all leave the same hole, since any one of them laid whole would
    // cover the water.
    LayRoundWater(ground, Layer::Sand, kIsland, Surface::Dots(kSand, kSand.Mixed(kWood, 0.1f), 0.8f));
    LayRoundWater(ground, Layer::Deck, {kDeck.min, {kAnnex.min.x, kDeck.max.y}}, building::kCheckerFloor);
    // The deck is L-shaped: beyond x 9 it starts only at z -5.6, in front of the annex, which has
    // that corner to itself.
    Lay(ground, Layer::Deck, {{kAnnex.min.x, kAnnex.max.y}, kDeck.max}, building::kCheckerFloor);
    LayRoundWater(ground, Layer::Court, {{-4.7f, -17.9f}, {4.7f, -4.9f}},
                  Surface::Checker(Color::Hex(0xdcf7fb), Color::Hex(0xbdeaf5), 0.55f));
    for (float side : kSides) ground.Quad({side * 6.3f, HeightOf(Layer::Court), -11.0f}, {3.2f, 13.8f}, kDecking);
    // This lawn shares the deck's layer, so it ends at z -21, just where the deck begins.
    Lay(ground, Layer::Deck, {{kIsland.min.x + 1.5f, kIsland.min.y}, {kAnnex.min.x, kGrounds.min.y}}, kLawn);
    Lay(ground, Layer::Deck, {{kAnnex.min.x, kIsland.min.y}, {kAnnex.max.x, kAnnex.min.y}}, kLawn);
    Lay(ground, Layer::Deck, {{kAnnex.max.x, kIsland.min.y}, {kIsland.max.x, kDeck.max.y}}, kLawn);
    Lay(ground, Layer::Court, kMudGarden, kLawn);
    Lay(ground, Layer::Court, kSaunaYard, Surface::Checker(Color::Hex(0xddd3ee), Color::Hex(0xcfc3e6), 0.8f));
    Lay(ground, Layer::Court, kPondLawn, kLawn);

    // All mats share the same two heights, so none may overlap another. The desk's mat ends at z
    // 5, where the carpet to the beach starts.
    LayMat(ground, {{-2.3f, 1.6f}, {2.0f, 5.0f}}, kDecking, kWood);
    LayMat(ground, {{-1.2f, 5.0f}, {1.2f, 13.2f}}, Surface::Stripes(kTeal, kTeal.Lighter(0.18f), 0.36f));
    LayMat(ground, {{8.0f, -0.6f}, {20.8f, 3.8f}}, kDecking, kWood);
    LayMat(ground, {{4.6f, 4.9f}, {13.6f, 6.3f}}, Surface::Diamonds(kRose, kRose.Lighter(0.4f), 0.45f), kPink);
    LayMat(ground, {{4.0f, 0.1f}, {7.9f, 3.8f}}, Surface::Diamonds(kButter, kButter.Lighter(0.45f), 0.45f), kOrange);
    LayMat(ground, {{-8.3f, 0.6f}, {-4.4f, 4.7f}}, Surface::Diamonds(kAqua, kAqua.Lighter(0.45f), 0.45f), kTeal);
    LayMat(ground, {{-16.1f, -8.3f}, {-9.9f, -7.1f}}, Surface::Diamonds(kMint, kMint.Lighter(0.4f), 0.45f), kGreen);
    LayMat(ground, {{8.2f, -3.3f}, {20.0f, -1.9f}}, Surface::Diamonds(kAqua, kAqua.Lighter(0.45f), 0.45f), kTeal);
    LayMat(ground, {{-20.8f, -14.1f}, {-8.2f, -12.1f}}, kCedar, kDarkWood);
    LayMat(ground, {{-20.4f, -11.8f}, {-9.0f, -9.7f}}, kLawn);
    for (const Vec3& bath : kMudBaths) {
        // Neighbouring baths stand 3.6 m apart in x, so rings of radius 1.78 leave just 4 cm
        // between them; a wider ring would run into the next.
        ground.Disc(bath + Vec3(0, HeightOf(Layer::Edging), 0.55f), 1.78f, kStone);
        ground.Disc(bath + Vec3(0, HeightOf(Layer::Mat), 0.55f), 1.66f, Surface::Tiles(kPavement, kGrout, 0.5f));
    }
    for (float x = -19.6f; x < -10; x += 1.15f)
        ground.Disc({x, HeightOf(Layer::Mat), 2.5f + 0.15f * std::sin(2 * x)}, 0.4f, kPavement);

    for (float x = -20.2f; x < -10; x += 1.7f) {
        for (float z : {3.3f, 6.9f})
            ground.Add(garden::Tuft(std::sin(5 * x + z) > 0 ? kWhite : kBlossom),
                       {x + z / 9, 0, z + 0.3f * std::sin(3 * x)});
    }

    // A sun, set in the floor in front of the pool.
    const Vec3 sun{0, HeightOf(Layer::Edging), -1.6f};
    // Three squares turned by 30 degrees make a star of twelve points. They overlap at one height,
    // which doesn't show because they have the same paint.
    for (float yaw : {0.0f, 30.0f, 60.0f}) ground.Quad(sun, {2.2f, 2.2f}, kPeach).Turn(0, yaw, 0);
    ground.Disc({sun.x, HeightOf(Layer::Mat), sun.z}, 1.0f, kButter);
    return ground.Build();
}

/// A wavy edge of discs along x, on the +z side of the origin.
Model Scallops(float length, Layer layer, const Paint& paint) {
    ModelBuilder edge;
    // Radii from 1.3 to 1.8 at a pitch of 2.1 keep neighbouring discs overlapping, and the edge
    // reaches 0.4 to 0.9 past the origin.
    for (float x = -length / 2; x < length / 2; x += 2.1f)
        edge.Disc({x, HeightOf(layer), -0.9f}, 1.55f + 0.25f * std::sin(1.3f * x), paint);
    return edge.Build();
}

void BuildSea(Object& root) {
    const Surface deep = Bright(Surface::Water(Color::Hex(0x25b0ee), kAqua, 2.2f));
    const Surface shallow = Bright(Surface::Water(Color::Hex(0x56d8e8), kWhite, 2.2f));
    constexpr float kShelf = 2.8f;
    ModelBuilder sea;
    // The island touches the border of the world at x 42 and z -52, so two strips of sea are
    // enough.
    Lay(sea, Layer::Sea, {{kWorld.min.x, kIsland.max.y}, kWorld.max}, deep);
    Lay(sea, Layer::Sea, {kWorld.min, {kIsland.min.x, kIsland.max.y}}, deep);
    Lay(sea, Layer::Shallows, {{kIsland.min.x - kShelf, kIsland.max.y}, kIsland.max + Vec2(0, kShelf)}, shallow);
    Lay(sea, Layer::Shallows, {kIsland.min - Vec2(kShelf, 0), {kIsland.min.x, kIsland.max.y}}, shallow);
    Place(root, sea.Build(), {});

    const auto addShore = [&](Vec3 middle, float length, float yaw) {
        // Sunk by 2 mm, as the scallops overlap sand and shallows of their own layers. That is
        // less than the 7 mm between layers, so the order of the layers holds.
        Object& shore =
            Place(root, Scallops(length - 2, Layer::Sand, kSand.Mixed(kWood, 0.1f)), middle - Vec3(0, 0.002f, 0), yaw);
        Place(shore, Scallops(length + 2, Layer::Shallows, shallow), {0, 0, kShelf});
        fittings::ToAndFro(shore.AddChild("Surf", {0, 0, 0.12f}), Scallops(length - 2, Layer::Foam, Lit(kWhite)),
                           {0, 0, 0.5f}, 4.2f);
    };
    addShore({kIsland.Middle().x, 0, kIsland.max.y}, kIsland.Size().x, 0);
    addShore({kIsland.min.x, 0, kIsland.Middle().z}, kIsland.Size().y, -90);
    fittings::Afloat(root.AddChild("Boat", {11, 0, 20.5f}, 10), SailingBoat(kCoral), 3.7f, 8);
    fittings::Afloat(root.AddChild("Boat", {-26.5f, 0, 3}, -20), SailingBoat(kPurple), 4.1f, 8);
}

/// Guests walk `length` from the edge of the grounds into the ferry's cabin; the player stays ashore.
void BuildLanding(Object& root, Vec3 ferry, float length, float yaw, Color color) {
    Object& landing = root.AddChild("Landing", ferry, yaw);
    fittings::Afloat(landing.AddChild("Ferry"), Ferry(color), 4.5f);
    Place(landing, Jetty(kJettyWidth, length - 0.7f), {0, 0.02f, -length / 2 - 1.05f});
    // Reaches a metre past the edge of the grounds, to join the walkable area there, and a metre
    // beyond the ferry's origin at the other end.
    engine::AddWalkable(landing, {kJettyWidth - 0.3f, length + 2}, {0, 0, -length / 2});
}

void Enclose(Object& root) {
    const Vec2 size = kGrounds.Size();
    const Vec3 middle = kGrounds.Middle();
    engine::AddWalkable(root, size, middle);
    engine::AddBarrier(root, {size.x, 2, 0.3f}, {middle.x, 0, kGrounds.max.y});
    engine::AddBarrier(root, {0.3f, 2, size.y}, {kGrounds.min.x, 0, middle.z});

    const float back = kAnnex.min.x - kGrounds.min.x;
    PlaceSolid(root, garden::Hedge(back), {kGrounds.min.x + back / 2, 0, kGrounds.min.y});
    const auto addFence = [&](float x, float from, float to) {
        PlaceSolid(root, garden::Fence(to - from), {x, 0, (from + to) / 2}, 90);
    };
    addFence(kGrounds.max.x, kAnnex.max.y, kGrounds.max.y);
    // The two fences leave a gap of 2.6 m for the jetty, from z -14.4 to -11.8. The barrier along
    // this side runs on across the gap.
    addFence(kGrounds.min.x, kGrounds.min.y, kDepartureFerry.z - kJettyWidth / 2 - 0.2f);
    addFence(kGrounds.min.x, kDepartureFerry.z + kJettyWidth / 2 + 0.2f, kGrounds.max.y);
}

}  // namespace

void BuildGrounds(Object& root) {
    Place(root, Floors(), {});
    BuildSea(root);
    // The length is the distance from the ferry to the edge of the grounds: 19 - 14 = 5 here, and
    // 6.8 for the departure. The yaw points the landing's -z at the shore.
    BuildLanding(root, kArrivalFerry, kArrivalFerry.z - kGrounds.max.y, 0, kTeal);
    BuildLanding(root, kDepartureFerry, kGrounds.min.x - kDepartureFerry.x, -90, kCoral);
    Enclose(root);
}

}  // namespace content::poolscene
