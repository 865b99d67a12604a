/*
 * Builds the washroom with its three cubicles, its paper supply and the places where guests wait.
 * The fittings hang under "Opened", which stands in the middle of the room and goes to the buying
 * pad as the thing to open; the site becomes the pad's lock. The lounge places hang on the
 * "Toilet" object itself and are listed in its ToiletCtrl. The paper stations are returned next to
 * the pad, so the caller can switch them separately.
 */
#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "restaurant/toilets/ToiletCtrl.h"
#include "restaurant/toilets/ToiletPaper.h"

namespace content::restaurantscene {
using namespace palette;
using engine::ModelRenderer;
using engine::Object;

namespace {

// All places are measured from the middle of the room.
constexpr float kBackWall = (plan::kWashroom.min.y - plan::kWashroom.max.y + building::kWallThickness) / 2;
constexpr float kCubicleWidth = 1.36f;
constexpr float kCubicleDepth = 1.75f;
// The middles of the cubicles, at 2.49, 1.13 and -0.23. They are exactly one width apart, so the
// partition on the low side of one, at 2.49 - 0.68 = 1.81, also closes the high side of the next.
// The first has no partition on its high side.
constexpr std::array kCubicles{2.49f, 2.49f - kCubicleWidth, 2.49f - 2 * kCubicleWidth};
constexpr Vec3 kShelf{-2.06f, 0, kBackWall + 0.38f};
constexpr Vec3 kBin{-2.7f, 0, 1.9f};

void BuildCubicle(Object& opened, float x) {
    // The cubicle's origin is on the back wall, with z running out to the door at kCubicleDepth.
    Object& cubicle = opened.AddChild("Cubicle", {x, 0, kBackWall});
    engine::AddBarrier(Place(cubicle, housekeeping::Toilet(kTeal), {0, 0, 0.42f}), {0.6f, 1, 0.8f});
    PlaceSolid(cubicle, housekeeping::Partition(kCubicleDepth, kTeal), {-kCubicleWidth / 2, 0, kCubicleDepth / 2});

    Object& door = cubicle.AddChild("Door", {0, 0, kCubicleDepth});
    engine::AddTrigger(door, {0.6f, 1, 0.7f});
    // The leaf's object sits at the hinge and not in the middle of the doorway, so turning it
    // swings the door. At -0.61 and 1.22 wide, the leaf leaves 0.07 free at either side.
    Object& leaf = door.AddChild("Leaf", {0.07f - kCubicleWidth / 2, 0, 0});
    leaf.Add<ModelRenderer>(housekeeping::DoorLeaf(kCubicleWidth - 0.14f, 0.7f, kTeal)).Moving();
    auto& swing = door.Add<restaurant::DoorToiletCtrl>();
    swing.leaf = leaf;
    swing.openDegrees = -95;
    // The door is for guests: the player hands rolls over it.
    engine::AddBarrier(door.AddChild("Bar"), {kCubicleWidth, 1, 0.12f});

    Object& holder = Place(cubicle, housekeeping::PaperHolder(), {0.47f, 0.56f, 0.45f});
    // The circle lies 0.7 outside the door, because the bar keeps the player from getting any
    // nearer. Its bubble is set back by 1.7 and so hangs inside the cubicle, 0.75 from the wall.
    Object& marker = AddCircle(cubicle, "BreakToilet", {0, 0, kCubicleDepth + 0.7f}, icons::Emoji("🧻"));
    widgets::AddIconBubble(marker, "OutOfPaper", {0, 0.9f, -1.7f}, icons::Emoji("🧻"));
    marker.Add<restaurant::ReceivePaper>().posToMove = holder;
    // Hidden at first, as a new cubicle has its paper. The seat below receives the marker as
    // breakToilet.
    marker.SetActive(false);
    StandIn(holder.AddChild("Roll").Add<ModelRenderer>(housekeeping::PaperRoll()).Moving().Self(), marker);

    auto& seat = cubicle.AddChild("Seat", {0, 0, 0.58f}).Add<restaurant::SeatToilet>();
    seat.doorToilet = door;
    seat.breakToilet = marker;
}

Object& BuildPaperStations(Object& opened) {
    PlaceSolid(opened, housekeeping::PaperShelf(), kShelf);
    PlaceSolid(opened, housekeeping::Bin(), kBin);
    // One parent for both circles, so that switching it switches taking and storing paper
    // together.
    Object& stations = opened.AddChild("Paper");
    AddCircle(stations, "PaperSource", kShelf + plan::kInFront, icons::Emoji("🧻"))
        .Add<restaurant::SendPaperToHumanHold>();
    AddCircle(stations, "StorePaper", kBin + Vec3(1.1f, 0, -0.1f), icons::Emoji("🗑")).Add<restaurant::StorePaper>();
    return stations;
}

void AddLoungePlaces(Object& root, restaurant::ToiletCtrl& area) {
    for (const Vec3& sofa : plan::kSofas) {
        for (float side : kSides) {
            // Two places before each sofa, on the rug that Rooms.cpp lays there. These are
            // measured in the world like the sofas, since the "Toilet" object is added without an
            // offset.
            const Vec3 before = sofa + Vec3(side * 0.45f, 0, 0.87f);
            area.seatsSofaPoint.push_back(root.AddChild("SofaPoint", before).Add<restaurant::Seat>());
        }
    }
    for (const Vec3& place : {Vec3(-6.6f, 0, 8.3f), Vec3(-11.2f, 0, 8.0f)})
        area.seatsWaitPoint.push_back(root.AddChild("WaitPoint", place).Add<restaurant::Seat>());
}

Object& BuildSite(Object& washroom) {
    Object& site = washroom.AddChild("Site", plan::kWashroom.Middle());
    // Taking 0.9 off the size leaves 0.45 free along each wall.
    Place(site, worksite::Outline(plan::kWashroom.Size() - 0.9f, kTeal), {});
    // One parcel waits at the place of each cubicle, from the same list that builds them.
    for (float x : kCubicles) PlaceSolid(site, trattoria::Parcel({0.8f, 0.7f, 0.9f}, kTeal), {x, 0, kBackWall + 0.8f});
    PlaceSolid(site, worksite::Ladder(), {-2.2f, 0, -1.9f}, 15);
    PlaceSolid(site, worksite::Crates(), {-2.0f, 0, 1.6f});
    Place(site, worksite::PaintTins(kTeal), {-1.2f, 0, -0.4f});
    return site;
}

}  // namespace

Washroom BuildWashroom(Object& root) {
    Object& object = root.AddChild("Toilet");
    auto& area = object.Add<restaurant::ToiletCtrl>();
    Object& opened = object.AddChild("Opened", plan::kWashroom.Middle());
    for (float x : kCubicles) BuildCubicle(opened, x);
    PlaceSolid(opened, housekeeping::Basin(kTeal), {-2.85f, 0, 0.5f}, 90);
    Place(opened, building::Rug({2.9f, 0.95f}, kTeal), {0.7f, 0, 1.2f});
    // The three places stand in a row along the rug, which reaches from x = -0.75 to 2.15.
    for (float x : {-0.2f, 0.7f, 1.6f})
        opened.AddChild("WaitPoint", {x, 0, 1.2f}, -90).Add<restaurant::SeatWaitPointToilet>();
    AddCashPile(opened, {2.55f, 0, 1.95f}, 1, 2);
    AddLoungePlaces(object, area);

    // The pad is a child of the washroom object and not of "Opened", so the room's middle has to
    // be added here.
    const Vec3 padPlace = plan::kWashroom.Middle() + Vec3(1.9f, 0, 0.4f);
    auto& pad = AddPad(object, padPlace, PictureOf(housekeeping::Toilet(kTeal)), area, opened);
    pad.objLock = {BuildSite(object)};
    return {pad, BuildPaperStations(opened)};
}

}  // namespace content::restaurantscene
