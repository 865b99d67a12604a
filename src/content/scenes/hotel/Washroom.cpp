/*
 * Builds a wing's washroom: tiled shell, basin, cubicles with their paper holders, entrance, queue
 * and cash pile. As with a guest room, the finished part lies below "Opened" and is sold by a pad
 * outside it, with a worksite in its place until then. Each cubicle links its ToiletPoint to its
 * own PaperReceiver, which is how a guest's place and its supply of paper belong together.
 */
#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Mechanisms.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Cash.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/hotel/Rooms.h"
#include "content/scenes/shared/Readout.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "hotel/guests/Doors.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/ToiletController.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;

namespace {

// The inner face of the back wall, at negative z. Cubicles are measured from here towards the
// front, so a deeper cubicle moves its door and its paper holder forward with it.
constexpr float kBack = -room::kInside.y / 2;
constexpr float kCubicleFront = kBack + kCubicleDepth;

// The plan gives places without regard to side; this puts them on the washroom's. A place taken
// from the plan without it could land on the wrong side.
Vec3 At(Vec3 place) { return room::OnSide(place, kWashroomSide); }

Model Tiling(palette::Hue hue) {
    const float height = room::kBackWallHeight - 0.08f;
    ModelBuilder tiling;
    tiling.Add(building::Floor(room::kSize, Surface::Checker(palette::kWhite, hue.pale.Lighter(0.3f), 0.5f)));
    // The panel is 0.05 thick and centred 0.02 in front of the wall, so it spans -0.005 to 0.045
    // from the wall's face: it sinks in slightly at the back and leaves no gap.
    tiling
        .Box({0, height / 2, kBack + 0.02f}, {room::kInside.x, height, 0.05f},
             themes::Wallpaper(Surface::Tiles(hue.pale, palette::kWhite, 0.3f)))
        .Bevel(0)
        .NoShadow();
    tiling.Add(building::Rug({1.0f, 0.6f}, hue.strong), At(kBasin) + Vec3(0, 0, 0.8f));
    return tiling.Build();
}

hotel::PaperReceiver& BuildPaperHolder(Object& opened, float x) {
    Object& object = opened.AddChild("PaperHolder", {x, 0, kCubicleFront + 0.4f});
    engine::AddRoundTrigger(object, 0.5f);
    // The object's origin is where one stands to refill, 0.4 in front of the cubicle. The stand is
    // set back by 1.9 from there, which puts it 1.5 behind the cubicle's front, so paper is
    // delivered from outside the door.
    Object& stand = Place(object, housekeeping::PaperHolder(), {0.48f, 0.56f, -1.9f});
    Object& ring = Place(object, housekeeping::FloorRing(0.42f, palette::kCoral), {});
    ring.Require<engine::ModelRenderer>().Moving();

    auto& holder = object.Add<hotel::PaperReceiver>();
    holder.paperPosition = stand;
    // Ring and bubble are handed over together, so the receiver can treat them as one signal.
    holder.outOfPaperSigns = {
        ring, widgets::AddIconBubble(object, "OutOfPaper", {0, 0.9f, -1.2f}, icons::Emoji("🧻")).root};
    Object& roll = Place(stand, housekeeping::PaperRoll(), {});
    roll.Require<engine::ModelRenderer>().Moving();
    // The roll on the stand mirrors the receiver's state, so nobody has to show or hide it when
    // paper is brought or used up.
    ShowWhile(roll, [holder = engine::Ref<hotel::PaperReceiver>(holder)] { return holder->IsPaper(); });
    return holder;
}

void BuildCubicle(Object& opened, Vec3 standing, palette::Hue hue) {
    const float x = standing.x;
    PlaceSolid(opened, housekeeping::Toilet(hue.strong), {x, 0, kBack + 0.42f});
    // One partition for each cubicle, half a width from its middle and on one side only, which
    // follows the sign of kWashroomSide.
    PlaceSolid(opened, housekeeping::Partition(kCubicleDepth, hue.strong),
               {x - kWashroomSide * kCubicleWidth / 2, 0, kBack + kCubicleDepth / 2});

    Object& door = opened.AddChild("Door", {x, 0, kCubicleFront});
    engine::AddTrigger(door, {0.6f, 1, 0.6f});
    door.Add<hotel::ToiletDoor>().animator = mechanisms::CubicleDoor(door, kCubicleWidth - 0.14f, hue.strong);
    // The guest's point is turned by 180 and gets the holder of this very cubicle, so paper
    // brought to another does not count here.
    opened.AddChild("ToiletPoint", standing, 180).Add<hotel::ToiletPoint>().paperReceiver = BuildPaperHolder(opened, x);
}

}  // namespace

Washroom BuildWashroom(Object& rooms, const themes::Wing& wing) {
    // The washroom borrows the hue of the wing's second room, so a wing needs at least two.
    const palette::Hue hue = wing.rooms[1];
    Object& object = rooms.AddChild("Toilet", WashroomPlace());
    Object& opened = object.AddChild("Opened");
    Place(opened, Tiling(hue), {});
    PlaceSolid(opened, housekeeping::Basin(hue.strong), At(kBasin));
    for (const Vec3& cubicle : kCubicles) BuildCubicle(opened, At(cubicle), hue);

    Object& entrance = opened.AddChild("Entrance", At(room::kDoor));
    entrance.tag = tags::kToilet;
    // Unlike a room's doorway, this object is not turned, so the door's width lies along z and the
    // thin side, 0.3, along x.
    engine::AddTrigger(entrance, {0.3f, 1, room::kDoorWidth});
    AddCashPile(opened, At(kRoomCash));

    auto& area = object.Add<hotel::ToiletController>();
    // The points keep the plan's order, so the queue is as long as kWashroomQueue.
    for (const Vec3& place : kWashroomQueue) {
        area.waitingPoints.push_back(opened.AddChild("WaitingPoint", At(place), 180).Add<foundation::WaitingPoint>());
    }
    auto& pad =
        AddBuyPad<hotel::ToiletBuyPoint>(object, At(kRoomPad), PictureOf(housekeeping::Toilet(hue.strong)), opened);
    pad.objToHide = {Place(object, worksite::UnfinishedRoom(hue, kWashroomSide), {})};
    // The same spot as the first cubicle's paper holder, but a child of the washroom itself and
    // not of "Opened", so it does not go inactive with the unsold part.
    return {pad, object.AddChild("Place", At({kCubicles[0].x, 0, kCubicleFront + 0.4f}))};
}

}  // namespace content::hotelscene
