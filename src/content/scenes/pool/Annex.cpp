/*
 * Builds the annex as a row of zones along one corridor, each with two rooms at the front and a
 * soda room and a terrace behind them. BuildAnnex adds the shared managers and the walkable floor,
 * prepares the furnishings for both sides, and then builds zone after zone. Zones and rooms follow
 * one pattern: a controller, a locked look, an "Opened" child with the finished place, and a pad
 * that AddBuyPoint ties to it. The builders of rooms and soda rooms return their pads, so that
 * BuildZone can link them to the zone's own pad and to each other.
 */
#include "content/art/characters/Looks.h"
#include "content/art/hotel/Beds.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Colors.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Seaside.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/pool/Places.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "pool/annex/Catering.h"
#include "pool/annex/RoomController.h"
#include "pool/annex/UpgradePoint.h"
#include "pool/annex/ZoneController.h"

namespace content::poolscene {
using namespace palette;
using namespace plan;
using namespace resort;
using engine::Object;
using room::OnSide;

namespace {

constexpr Surface kCane = Bright(Surface::Stripes(kBamboo, kStraw, 0.16f));
constexpr Vec2 kHalfCell = room::kSize / 2.0f;

/// The middle of the cell in row 0 or 1, from the middle of the zone's front edge.
constexpr Vec3 Cell(int row, float side) {
    // The back lies toward negative z. Row 0 is centred half a cell behind the front edge and row
    // 1 one and a half; sideways, the centre is half a corridor and half a room from the middle,
    // with `side` as the sign.
    return {side * (kCorridorWidth + room::kSize.x) / 2, 0, -room::kSize.y * (float(row) + 0.5f)};
}

// One choice of furniture for a room: its name, everything in one model, and the picture for its
// card.
struct Furnishing {
    std::string option;
    Model model;
    engine::Sprite picture;
};

// Merges the shell and the tidy pieces into one model, so an option is placed as a single object.
// The nightstand and curtain go through OnSide to suit the room's side, while the bed has the same
// place on both. The picture comes from a separate preview that doesn't depend on the side.
Furnishing Furnish(std::string option, room::Design design, Hue hue, float side) {
    const room::Interior interior = room::Furnish(design, hue, side);
    ModelBuilder whole;
    whole.Add(interior.shell);
    whole.Add(interior.bed.tidy, room::kBed);
    whole.Add(interior.nightstand.tidy, OnSide(room::kNightstand, side));
    whole.Add(interior.curtain.tidy, OnSide(room::kWindow, side));
    return {std::move(option), whole.Build(), engine::Sprite::Thumbnail(room::Preview(design, hue), 18, 38)};
}

/// Each level brings a finer design, and its cards offer that in three colours.
std::vector<Furnishing> Furnishings(float side) {
    using enum room::Design;
    // Levels 0 and 1 have a single design each, named by the level alone. From level 2 on the name
    // is ten times the level plus the card: Sailor gives 20, 21 and 22, and Royal gives 50, 51 and
    // 52, which makes 14 options in all.
    std::vector<Furnishing> all{Furnish("0", Plain, kHues[3], side), Furnish("1", Cottage, kHues[3], side)};
    int level = 2;
    for (room::Design design : {Sailor, Modern, Grand, Royal}) {
        int card = 0;
        for (const Hue& hue : {kHues[0], kHues[1], kHues[4]})
            all.push_back(Furnish(std::to_string(10 * level + card++), design, hue, side));
        ++level;
    }
    return all;
}

/// The room's own walls: toward the corridor, with the door in it, and at its back.
void WallRoom(Object& object, float side) {
    // The corridor is on the inner edge, so the sign is turned round: a room on side -1 has it at
    // positive x.
    const float corridor = -side * kHalfCell.x;
    // The wall comes in two pieces that stop half a door's width before and after the door's
    // middle, which leaves the doorway open. The room's outer and front walls belong to
    // BuildShell.
    PlaceWall(object, {corridor, -kHalfCell.y}, {corridor, room::kDoor.z - room::kDoorWidth / 2}, kCane,
              room::kSideWallHeight);
    PlaceWall(object, {corridor, room::kDoor.z + room::kDoorWidth / 2}, {corridor, kHalfCell.y}, kCane,
              room::kSideWallHeight);
    PlaceWall(object, -kHalfCell, {kHalfCell.x, -kHalfCell.y}, kCane, room::kBackWallHeight);
}

struct RoomPads {
    /// The object of the pad that sells it.
    Object& sale;
    pool::UpgradePoint& upgrade;
};

// Builds one room in row 0 and returns its two pads, for BuildZone to link. What belongs to the
// finished room goes under "Opened"; the walls and the unfinished look hang on the room itself.
RoomPads BuildRoom(Object& zone, int id, float side, std::span<const Furnishing> furnishings) {
    Object& object = zone.AddChild("Room" + std::to_string(id), Cell(0, side));
    WallRoom(object, side);
    Object& opened = object.AddChild("Opened");
    // The solids are fixed shapes under "Opened" and not part of the furnishings, so all options
    // block the same ground. A design with furniture elsewhere would need these changed too.
    engine::AddSolid(opened, {room::kBedSize.x, 1, room::kBedSize.y}, room::kBed);
    engine::AddSolid(opened, {1.2f, 1, 0.6f}, OnSide(room::kNightstand, side));
    engine::AddSolid(opened, {room::kCornerWidth, 1, room::kCornerWidth}, OnSide(room::kCorner, side));

    auto& controller = object.Add<pool::RoomController>(id);
    // All options are placed at once on the same spot, and the controller gets each under its
    // name. A new option therefore costs a model in every room on its side.
    for (const Furnishing& each : furnishings)
        controller.options.push_back({each.option, Place(opened, each.model, {}), each.picture});
    const Vec3 padPlace{0, 0, 0.95f};
    // This has to come before the return below, which reads controller.buyPoint.
    FurnishPad(AddBuyPoint(controller, padPlace, opened), PictureOf(room::Bed(room::Design::Plain, kHues[3]).tidy));
    controller.locked = Place(object, worksite::UnfinishedRoom(kHues[3], side), {});

    Object& door = opened.AddChild("Door", OnSide(room::kDoor, side), side * 90);
    engine::AddTrigger(door, {room::kDoorWidth - 0.3f, 1, 1.4f});
    door.Add<pool::RoomDoor>().animator = fittings::RoomDoor(door, room::kDoorWidth - 0.06f, kTeal);

    // The upgrade pad takes the same spot as the pad that sells the room, but hangs under "Opened"
    // and so belongs to the finished room.
    Object& upgrades = opened.AddChild("Upgrades", padPlace);
    upgrades.Add<pool::UpgradeBaseRoom>();
    auto& upgrade = upgrades.AddChild("UpgradePoint").Add<pool::UpgradePoint>();
    upgrade.nameText = FurnishUpgradePad(upgrade, icons::Star()).caption;
    return {controller.buyPoint->Self(), upgrade};
}

/// Returns the object of its pad.
Object& BuildSodaRoom(Object& zone, bool hasShelf) {
    constexpr float kBack = -1.75f;
    Object& object = zone.AddChild("SodaRoom", Cell(1, -1));
    Object& opened = object.AddChild("Opened");
    Place(opened, building::RoundRug(1.25f, kCoral), {0, 0, 0.2f});
    PlaceSolid(opened, VendingMachine(kRed), {1.3f, 0, kBack}).Add<pool::VendingMachine>();
    PlaceSolid(opened, VendingMachine(kBlue), {0.05f, 0, kBack}).Add<pool::VendingMachine>();

    PlaceSolid(opened, furniture::Armchair(kYellow), {-1.5f, 0, 0.3f}, 70);

    auto& room = object.Add<pool::SodaRoom>();
    pool::BuyPointController& pad = AddBuyPoint(room, {0.3f, 0, 0.1f}, opened);
    FurnishPad(pad, PictureOf(VendingMachine(kRed)));
    room.locked = PlaceSite(object.AddChild("Site", {0, 0, kBack + 0.2f}), {3.8f, 1.3f}, kRed);
    // The corner piece hangs beside "Opened" and not in it, and starts hidden. It is handed to the
    // pad as something to unlock, and only a real shelf also gets a SodaShelf component.
    Object& corner =
        PlaceSolid(object, hasShelf ? SodaShelf() : garden::PottedPlant(garden::PlantStyle::Palm), {-1.35f, 0, kBack});
    corner.SetActive(false);
    pad.unlockObjects = {corner};
    if (hasShelf) object.Add<pool::SodaShelf>().opened = corner;
    return pad.Self();
}

void BuildBar(Object& terrace, Object& opened) {
    PlaceSolid(terrace, BackBar(3.4f), {0, 0, -1.95f});
    PlaceExtra(terrace, cast::Bartender(), clips::WorkAtDesk(), {0.3f, 0, -1.15f});
    Object& counter = PlaceSolid(terrace, Counter(3.4f, kCoral), {0, 0, -0.25f});
    // Its depth of 1.6 around z -1.2 reaches from -2.0 to -0.4, which closes the space between the
    // back bar and the counter where the bartender stands.
    engine::AddBarrier(terrace, {3.4f, 2, 1.6f}, {0, 0, -1.2f});
    // One list sets the stools, the drinks and the waiting points, so they stay lined up when a
    // place is moved. Each stool also takes a hue by its index, so kHues must have at least as
    // many entries.
    const std::array<Vec3, 3> stools{{{-1.1f, 0, 0.7f}, {0, 0, 0.7f}, {1.1f, 0, 0.7f}}};
    for (std::size_t i = 0; i < stools.size(); ++i) {
        Place(terrace, furniture::Stool(kHues[i].strong), stools[i]);
        // The drink is a child of the counter, so its z of 0.15 is measured from the counter's
        // middle; its x fits the stool's because the counter stands at x 0.
        Place(counter, Cocktail(kHues[i].strong), {stools[i].x, kCounterHeight, 0.15f});
    }
    auto& bar = terrace.Add<pool::BarManager>();
    bar.opened = opened;
    bar.barWaitPoints = AddPoints(terrace, stools, 180);
}

void BuildRestaurant(Object& terrace) {
    PlaceSolid(terrace, DiningSet(kCoral), {0.8f, 0, -1.4f}).Add<pool::DiningTable>();
    PlaceSolid(terrace, DiningSet(kTeal), {-0.8f, 0, 0.5f}).Add<pool::DiningTable>();
    terrace.Add<pool::RestaurantManager>().restaurantWaitPoints =
        AddCouplePoints(terrace, std::array{Vec3(-3.2f, 0, 1)});
}

/// Floor and outer walls. The corridor is open at the front and, unless this is the last zone, at the back.
void BuildShell(Object& opened, bool isLast) {
    const Vec3 middle{0, 0, -kZoneSize.y / 2};
    const float half = kZoneSize.x / 2;
    Place(opened, building::Floor({kCorridorWidth, kZoneSize.y}, kDecking), middle);
    Place(opened, building::Carpet({kCorridorWidth - 1.2f, kZoneSize.y}, kTeal, kWhite), middle);
    for (float side : kSides) {
        // The yard is the strip along the zone's back edge, centred half its depth in front of
        // that edge.
        const Vec3 yard{Cell(1, side).x, 0, kYardDepth / 2 - kZoneSize.y};
        Place(opened, building::Floor(room::kSize, Surface::Diamonds(kCream, kAqua, 0.9f)), Cell(1, side));
        Place(opened, building::Floor({room::kSize.x, kYardDepth}, kGrass), yard);
        PlaceSolid(opened, garden::Hedge(room::kSize.x - 0.4f), yard + Vec3(0, 0, 0.3f));
        const float gate = side * kCorridorWidth / 2;
        PlaceWall(opened, {side * half, 0}, {side * half, -kZoneSize.y}, kCane, room::kSideWallHeight);
        // The low front wall runs from the corridor's edge to the outer wall on each side, so the
        // way in stays open.
        PlaceWall(opened, {gate, 0}, {side * half, 0}, kCane, building::kLowWall);
        PlaceSolid(opened, TikiTorch(), {gate + side * 0.1f, 0, 0.3f});
    }
    // Without this wall the corridor runs on into the next zone; after the last one there is
    // nothing to walk to.
    if (isLast) PlaceWall(opened, {-half, -kZoneSize.y}, {half, -kZoneSize.y}, kCane, room::kBackWallHeight);
}

// Merges the whole building site into one model with a single solid as large as the zone, so
// nobody can walk in between the props while the site stands.
Object& BuildSite(Object& zone) {
    const Vec3 middle{0, 0, -kZoneSize.y / 2};
    ModelBuilder site;
    site.Quad(middle + Vec3(0, -0.02f, 0), kZoneSize, worksite::kSand);
    for (float side : kSides) {
        for (int row : {0, 1}) site.Add(worksite::Outline(room::kSize - 0.7f), Cell(row, side));
        // The comparison serves as the row: the timber lies in row 0 on the left and in row 1 on
        // the right, away from the digger in row 0 on the right.
        site.Add(worksite::Timber(), Cell(side > 0, side) + Vec3(0.4f, 0, -0.8f), side * 20);
        site.Add(worksite::Crates(), Cell(0, side) + Vec3(-0.7f, 0, 0.9f));
        for (float z = -1; z > -kZoneSize.y; z -= 2.5f)
            site.Add(worksite::TrafficCone(), {side * (kZoneSize.x / 2 - 0.2f), 0, z});
    }
    for (float x : {-4.0f, 0.0f, 4.0f}) site.Add(worksite::Barrier(3), {x, 0, -0.3f});
    site.Add(worksite::Digger(), Cell(0, 1) + Vec3(0, 0, -0.8f), 200);
    site.Add(worksite::Bricks(), Cell(1, -1));
    Object& object = Place(zone, site.Build(), {});
    engine::AddSolid(object, {kZoneSize.x, 1, kZoneSize.y}, middle);
    return object;
}

// The bar and the grill have a manager each, which is single.
static_assert(kZoneCount == 2, "FloorPlan.h: the annex's first zone has the bar, and its second the grill");

// Ids start at 1. Zone 1 has its front edge at kAnnex.max.y, and each later zone lies one zone's
// depth further back; everything inside is placed from the middle of that edge.
void BuildZone(Object& annex, int id, const std::array<std::vector<Furnishing>, 2>& furnishings) {
    Object& object =
        annex.AddChild("Zone" + std::to_string(id), {kAnnex.Middle().x, 0, kAnnex.max.y - kZoneSize.y * float(id - 1)});
    auto& zone = object.Add<pool::ZoneController>(id);
    const Vec3 gate{0, 0, 1.35f};
    Object& opened = object.AddChild("Opened");
    pool::BuyPointController& pad = AddBuyPoint(zone, gate, opened);
    FurnishPad(pad, icons::Emoji("🏝"));
    zone.locked = BuildSite(object);
    widgets::AddLabel(PlaceSignboard(*zone.locked, {0, 0, -2.2f}, {2.6f, 1.0f}, kTeal, 0.9f), widgets::Stretch(16),
                      id == 1 ? "Rooms & Bar" : "Rooms & Grill", 44);

    // The lock's face shares the gate with the buy pad, but has an object of its own, so the
    // controller can handle the two separately.
    const auto lock = widgets::AddPadFace(object.AddChild("Lock", gate), icons::Lock(), "", kPadSide);
    widgets::AddIcon(*lock.price.Self().Parent(), widgets::At(-46, -52, 56, 56), icons::Star());
    zone.lockZone = lock.root.Parent();
    zone.levelText = widgets::AddLabel(*lock.price.Self().Parent(), widgets::At(24, -52, 80, 60), "", 52);

    BuildShell(opened, id == kZoneCount);
    // The index into the furnishings must match the index into kSides, because the models were
    // built for one side.
    const RoomPads left = BuildRoom(opened, 1, kSides[0], furnishings[0]);
    const RoomPads right = BuildRoom(opened, 2, kSides[1], furnishings[1]);
    // An upgrade ends with a look at the other room's next one.
    left.upgrade.objectsToMoveCam = {right.upgrade};
    // Each room points at the other, so both must exist before either link is made.
    right.upgrade.objectsToMoveCam = {left.upgrade};
    // The zone's pad gets the pads of both rooms and of the soda room, which are thereby tied to
    // the sale of the zone.
    pad.unlockBuyPoints = {left.sale, right.sale, BuildSodaRoom(opened, id == 1)};
    Object& terrace = opened.AddChild("Terrace", Cell(1, 1));
    id == 1 ? BuildBar(terrace, opened) : BuildRestaurant(terrace);
}

}  // namespace

void BuildAnnex(Object& root) {
    Object& annex = root.AddChild("Annex");
    annex.Add<pool::RoomsManager>();
    annex.Add<pool::VendingMachineManager>();
    engine::AddWalkable(annex, kAnnex.Size(), kAnnex.Middle());
    // Built once for each side and lent to all zones, since making the models and thumbnails again
    // for each zone would give the same result.
    const std::array furnishings{Furnishings(kSides[0]), Furnishings(kSides[1])};
    for (int id = 1; id <= kZoneCount; ++id) BuildZone(annex, id, furnishings);
}

}  // namespace content::poolscene
