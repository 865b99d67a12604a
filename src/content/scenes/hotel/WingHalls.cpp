/*
 * Builds a zone's interior in one of two states: an open wing with floors, walls and furniture, or
 * a building site that advertises it. Both work in the zone's own space, where the front edge is z
 * = 0, the depth runs towards negative z and x goes from -kEdge to kEdge. A gallery crosses the
 * front and a corridor runs back from its middle, with a column of cells on either side. The
 * floors, walls and site plots share the floor plan's cells, so a change to that grid moves them
 * together. The guest rooms and the washroom are not furnished here; they just get their walls and
 * doorways.
 */
#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Halls.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;
using room::kBackWallHeight;
using room::kSideWallHeight;

namespace {

// Both are half widths measured from the zone's middle line, so multiplying by a side of -1 or 1
// gives the x of a wall.
constexpr float kEdge = kZoneHalfWidth;
constexpr float kCorridor = kHallWidth / 2;
constexpr float kCarpetWidth = 1.5f;

// The zone behind a middle one has an id three higher. With nine zones, zone 3 opens onto zone 6,
// but zone 6 has no zone 9 behind it and gets a back wall.
bool OpensAtTheBack(int zone) { return ZoneColumn(zone) == 0 && zone + 3 < ZoneCount(); }
/// A middle zone's gallery runs on into the zones beside it, where a short last row has them.
bool OpensAtTheSide(int zone, float side) { return ZoneColumn(zone) == 0 && zone + (side > 0 ? 1 : 2) < ZoneCount(); }

void LayFloors(Object& root, int zone, const HallPaints& paints) {
    const float corridorLength = ZoneDepth() - kHallWidth;
    // One walkable rectangle covers the whole zone, rooms included. The floors laid below are
    // separate pieces and do not decide where anyone can walk.
    engine::AddWalkable(root, {2 * kEdge, ZoneDepth()}, {0, 0, -ZoneDepth() / 2});
    Place(root, building::Floor({2 * kEdge, kHallWidth}, paints.floor), {0, 0, -kCorridor});
    Place(root, building::Floor({kHallWidth, corridorLength}, paints.floor), {0, 0, -kHallWidth - corridorLength / 2});
    Place(root, building::Floor(room::kSize, paints.floor), LoungePlace());

    // The corridor's runner begins at the back edge of the gallery's runner, which is centred on
    // -kCorridor, so the two carpets meet without overlapping.
    const float from = -kCorridor - kCarpetWidth / 2;
    // With a zone behind, the runner goes right to the boundary so that the next one can carry on
    // from it. Otherwise it ends 1.3 before the back wall.
    const float to = -ZoneDepth() + (OpensAtTheBack(zone) ? 0 : 1.3f);
    // Depth runs negative, so `from` is the larger value and from - to is a positive length.
    Place(root, building::Carpet({kCarpetWidth, from - to}, paints.carpet), {0, 0, (from + to) / 2});
    // At the sides the runner stops short of the gallery's dead end.
    const float column = ZoneColumn(zone);
    // This is zero in a middle zone, whose runner spans the full width. For column 1 the runner
    // keeps its inner end at -kEdge and loses kEdge - 0.75 at the outer one, so it ends at x =
    // 0.75, level with the far edge of the corridor's carpet. Column -1 mirrors this.
    const float shortBy = std::abs(column) * (kEdge - kCarpetWidth / 2);
    Place(root, building::Carpet({2 * kEdge - shortBy, kCarpetWidth}, paints.carpet),
          {-column * shortBy / 2, 0, -kCorridor});
}

/// The wall between a room or the washroom and the corridor, with its doorway.
void BuildCorridorWall(Object& root, Vec3 cell, float side, const HallPaints& paints, Color trim) {
    const float x = side * kCorridor;
    // The wall is built as two pieces, each from an end of the cell to the nearer jamb, which
    // leaves a gap of kDoorWidth around the door's place.
    for (float end : kSides) {
        const float jamb = cell.z + room::kDoor.z + end * room::kDoorWidth / 2;
        PlaceWall(root, {x, cell.z + end * room::kSize.y / 2}, {x, jamb}, paints.wall, kSideWallHeight);
        ModelBuilder post;
        post.Box({0, 0.5f, 0}, {0.38f, 1.06f, 0.16f}, palette::kWhite);
        post.Sphere({0, 1.07f, 0}, 0.09f, trim);
        // The post is 0.16 deep and stands 0.06 back from the jamb, so it covers the wall's cut
        // end and juts 0.02 into the doorway.
        Place(root, post.Build(), {x, 0, jamb + end * 0.06f});
    }
}

/// A wall that two zones share belongs to the one that opens first.
void BuildWalls(Object& root, int zone, const HallPaints& paints, Color trim) {
    const float column = ZoneColumn(zone);
    for (float side : kSides) {
        // This wall divides the gallery from the front cells. It stops at the corridor's edge on
        // both sides to leave the way in open.
        PlaceWall(root, {side * kCorridor, -kHallWidth}, {side * kEdge, -kHallWidth}, paints.wall, kSideWallHeight);
        PlaceSolid(root, building::Pillar(kSideWallHeight, trim), {side * kCorridor, 0, -kHallWidth});
        // The lounge's row is included: it is the last one, with the lounge on one side and the
        // washroom on the other.
        for (int row = 0; row <= LoungeRow(); ++row) {
            const Vec3 cell = Cell(row, side);
            // A cell's back wall also serves as the front wall of the cell behind it, so one wall
            // per row is enough.
            const float back = cell.z - room::kSize.y / 2;
            PlaceWall(root, {side * kCorridor, back}, {side * kEdge, back}, paints.wall, kBackWallHeight);
            PlaceSolid(root, building::Pillar(kBackWallHeight, trim), {side * kCorridor, 0, back});
            // The lounge gets its back wall and pillar above, but nothing along the corridor, so
            // it stays open to it. Moving this check higher would lose the back wall.
            if (cell == LoungePlace()) continue;
            if (row < LoungeRow() && !HasRoom(row, side)) {
                // No doorway into the empty cell that an odd count leaves.
                PlaceWall(root, {side * kCorridor, back + room::kSize.y}, {side * kCorridor, back}, paints.wall,
                          kSideWallHeight);
            } else {
                BuildCorridorWall(root, cell, side, paints, trim);
            }
        }
        // A zone in a side column leaves out the wall on its inner side, since the middle zone has
        // built it: column 1 skips side -1. For column 0 the test never holds, so a middle zone
        // builds both.
        if (side == -column) continue;
        // Where the gallery runs on into a neighbour, the side wall starts behind the gallery
        // instead of at the front edge, or it would block the passage.
        const float front = OpensAtTheSide(zone, side) ? -kHallWidth : 0;
        PlaceWall(root, {side * kEdge, front}, {side * kEdge, -ZoneDepth()}, paints.wall, kSideWallHeight);
        PlaceSolid(root, building::Pillar(kSideWallHeight, trim), {side * kEdge, 0, front});
        PlaceSolid(root, building::Pillar(kBackWallHeight, trim), {side * kEdge, 0, -ZoneDepth()});
    }
    // The corridor's width is all that needs closing here, because the back walls of the last row
    // cover the rest.
    if (!OpensAtTheBack(zone))
        PlaceWall(root, {-kCorridor, -ZoneDepth()}, {kCorridor, -ZoneDepth()}, paints.wall, kBackWallHeight);
    // A side zone in the front row closes the stretch of its front that the hall before it does
    // not reach. Those bounds are in the hotel's space, so the zone's origin is subtracted to get
    // a local x.
    if (ZoneRow(zone) == 0 && column != 0) {
        const float frontHallEnd = (column > 0 ? kTravelHall.max.x : kStore.min.x) - ZoneOrigin(zone).x;
        PlaceWall(root, {frontHallEnd, 0}, {column * kEdge, 0}, paints.wall, building::kLowWall);
    }
}

void Furnish(Object& root, int zone, const themes::Wing& wing) {
    // The lounge lies across the corridor from the washroom, so its furniture is mirrored to the
    // opposite side.
    const float loungeSide = -kWashroomSide;
    PlaceSolid(root, wing.centrepiece, LoungePlace() + room::OnSide(kCentrepiece, loungeSide));
    PlaceSolid(root, housekeeping::CleaningCart(wing.rooms[0].strong),
               LoungePlace() + room::OnSide(kCleaningCart, loungeSide));
    PlaceSolid(root, wing.ornament, LoungePlace() + room::OnSide(room::kCorner, loungeSide));

    // The wall's centre line is at -kHallWidth. Half its thickness brings this to the surface that
    // faces the gallery, where the pictures hang and from which the ornaments and the sofa are
    // spaced.
    const float wallFace = -kHallWidth + building::kWallThickness / 2;
    for (float side : kSides) {
        PlaceSolid(root, wing.ornament, {side * 2.3f, 0, wallFace + 0.35f});
        Place(root, furniture::Picture(wing.rooms[side > 0 ? 0 : 1].pale, {0.8f, 0.45f}),
              {side * 3.6f, 0.5f, wallFace});
    }
    // The ornament stands in the middle of the corridor against its end wall. Without that wall it
    // would be in the way to the zone behind.
    if (!OpensAtTheBack(zone)) PlaceSolid(root, wing.ornament, {0, 0, -ZoneDepth() + 0.6f});
    // A side zone's gallery is a dead end at its outer side, where the runner has already stopped,
    // so the sofa and its rug fill that space.
    if (const float column = ZoneColumn(zone); column != 0) {
        const Vec3 nook{column * 4.4f, 0, wallFace + 0.55f};
        PlaceSolid(root, furniture::Sofa(furniture::SofaStyle::Cosy, wing.rooms[0].strong), nook);
        Place(root, building::Rug({2.4f, 1.2f}, wing.rooms[1].strong), nook + Vec3(0, 0, 1.1f));
    }
}

void PlaceHoarding(Object& root, const themes::Wing& wing, Vec3 position) {
    Object& face = PlaceSignboard(root, position, {2.3f, 1.1f}, wing.decor.carpet.color, 1.0f);
    widgets::AddLabel(face, engine::place::At(0, 16, 200, 54), wing.name, 46);
    widgets::AddLabel(face, engine::place::At(0, -27, 200, 32), "Coming soon", 26);
}

}  // namespace

void BuildWingHalls(Object& root, int zone, const themes::Wing& wing, const HallPaints& paints) {
    LayFloors(root, zone, paints);
    BuildWalls(root, zone, paints, wing.trim);
    Furnish(root, zone, wing);
}

void BuildWingSite(Object& root, int zone, const themes::Wing& wing) {
    const float column = ZoneColumn(zone);
    const Vec3 middle{0, 0, -ZoneDepth() / 2};
    Place(root, building::Lawn({2 * kEdge, ZoneDepth()}), middle);
    // The strip is 1 shorter than the zone and moved 0.5 forward, so it starts exactly at the
    // front edge and ends 1 before the back.
    Place(root, building::Floor({kHallWidth - 0.6f, ZoneDepth() - 1}, worksite::kSand), middle + Vec3(0, 0, 0.5f));
    // This strip crosses the one above. Raising it by 0.005 keeps the two surfaces from lying in
    // one plane, where they would flicker.
    Place(root, building::Floor({2 * kEdge, kHallWidth - 0.6f}, worksite::kSand), {0, 0.005f, -kCorridor});
    // The barrier is turned by 90 degrees for a side zone, which is entered from the side rather
    // than from the front.
    PlaceSolid(root, worksite::Barrier(kHallWidth - 0.5f), ZoneGate(zone), column == 0 ? 0 : 90);

    // The side that can be seen from the gate shows off what the wing will bring.
    const float shown = column == 0 ? 1 : -column;
    // The display is moved from the cell's centre towards whoever looks in: 1.3 towards the
    // corridor in a middle zone, 0.6 towards the inner edge in a side one.
    const Vec3 showcase = Cell(0, shown) + Vec3(column == 0 ? -1.3f : 0.6f * shown, 0, 0);
    Place(root, wing.centrepiece, showcase + Vec3(0, 0, -0.6f));
    PlaceHoarding(root, wing, showcase + Vec3(0, 0, 1.9f));
    Place(root, worksite::Digger(), Cell(0, -shown), -30);
    // The models are made once before the loops and then placed in cell after cell.
    const std::array supplies{worksite::Bricks(), worksite::Timber(), worksite::Crates()};
    const Model plot = worksite::Outline(room::kSize - 0.9f);
    const Model tuft = garden::Tuft(wing.rooms[0].strong);
    for (float side : kSides) {
        Place(root, worksite::TrafficCone(),
              ZoneGate(zone) + (column == 0 ? Vec3(side, 0, -1.6f) : Vec3(column * 1.1f, 0, side * 0.8f)));
        for (int row = 0; row <= LoungeRow(); ++row) {
            const Vec3 cell = Cell(row, side);
            Place(root, plot, cell);
            Place(root, tuft, cell + Vec3(1.2f, 0, -1.3f));
            Place(root, tuft, cell + Vec3(-1.1f, 0, 1.0f));
            // The front cells already hold the showcase and the digger, so they get no more than
            // the outline and the tufts.
            if (row == 0) continue;
            // In row 1 the tree is on the right and the supplies on the left; further back they
            // swap sides. The supplies vary with zone and row: zone 4 in row 1 gives 5 % 3 = 2,
            // the crates.
            const bool tree = (row == 1) == (side > 0);
            const auto style = zone % 2 ? garden::TreeStyle::Blossom : garden::TreeStyle::Fruit;
            Place(root, tree ? garden::Tree(style) : supplies[std::size_t(zone + row) % supplies.size()], cell,
                  side * 15);
        }
    }
}

}  // namespace content::hotelscene
