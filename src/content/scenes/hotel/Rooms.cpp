/*
 * Builds a guest room in two layers. What lasts, such as the footprints, doorway, beds' points and
 * cash pile, is made once below "Opened", while the furniture comes from designOf, which returns a
 * template for a level and design. Such an interior brings its own chores to clean, and its covers
 * follow the room's night object. The buy pad and the worksite stay outside "Opened", because that
 * is what the pad hides until the room is bought.
 */
#include "content/scenes/hotel/Rooms.h"

#include "content/art/hotel/Beds.h"
#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Mechanisms.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Cash.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/shared/Readout.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/guests/Doors.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"

namespace content::hotelscene {
using engine::Object;
using engine::Ref;
using room::OnSide;

namespace {

/// Something to clean, where it stands and where one stands to clean it.
struct Chore {
    const char* name;
    const char* emoji;
    // A pointer to member, so that one constant table serves every design: it names which part of
    // an Interior to take, and AddChore applies it to the interior at hand.
    room::Messable room::Interior::*looks;
    Vec3 place;
    Vec3 spot;
};

// The order here is also the order of the circles that BuildRoom adds in the first zone.
constexpr Chore kChores[] = {
    {"Bed", "🧺", &room::Interior::bed, room::kBed, room::kBedSpot},
    {"BedsideTable", "🧹", &room::Interior::nightstand, room::kNightstand, room::kNightstandSpot},
    {"Curtain", "🧽", &room::Interior::curtain, room::kWindow, room::kWindowSpot},
};

void AddChore(Object& interior, const Chore& chore, const room::Interior& looks, float side) {
    Object& spot = interior.AddChild("IndicatorClear", OnSide(chore.spot, side));
    spot.tag = tags::kRoomCleanObject;
    // The spot starts inactive and takes its ring, dial and trigger with it.
    spot.SetActive(false);
    engine::AddRoundTrigger(spot, 0.2f);
    Place(spot, housekeeping::FloorRing(0.42f, palette::kWhite), {});
    const auto dial = widgets::AddFloatingDial(spot, "Timer", {0, 1.35f, -0.7f}, icons::Emoji(chore.emoji), 0.8f);

    auto& indicator = spot.Add<hotel::CleanIndicator>();
    // The thing to clean is a child of the interior and not of the spot, so it stays in view while
    // the spot is inactive.
    indicator.dirtyObject =
        mechanisms::DirtyThing(interior.AddChild(chore.name, OnSide(chore.place, side)), looks.*chore.looks);
    indicator.cleanTimerAnim = mechanisms::CleaningTimer(dial.root, dial.fill);
}

hotel::RoomDesign DesignFor(room::Design design, palette::Hue hue, float side, Ref<Object> night) {
    // Everything is captured by value, since the template is run after this function has returned,
    // and possibly more than once. The furniture is made inside it, so a design costs no more than
    // its thumbnail until it is used.
    const auto furnish = [=](Object& interior) {
        const room::Interior looks = room::Furnish(design, hue, side);
        Place(interior, looks.shell, {});
        for (const Chore& chore : kChores) AddChore(interior, chore, looks, side);
        Object& covers = Place(interior, looks.covers, room::kBed);
        covers.Require<engine::ModelRenderer>().Moving();
        // The covers have no switch of their own: they show just while the night object is active,
        // so turning that on is enough to cover the bed.
        ShowWhile(covers, [night] { return night->ActiveSelf(); });
    };
    return {{"Interior", furnish}, engine::Sprite::Thumbnail(room::Preview(design, hue), 18, 38)};
}

/// The furniture's footprints belong to the room, so that they outlast its designs.
void AddFootprints(Object& opened, float side) {
    engine::AddSolid(opened, {room::kBedSize.x - 0.1f, 1, room::kBedSize.y}, room::kBed);
    engine::AddSolid(opened, {1.2f, 1, 0.6f}, OnSide(room::kNightstand, side));
    engine::AddSolid(opened, {room::kCornerWidth, 1, room::kCornerWidth}, OnSide(room::kCorner, side));
}

/// The doorway's own +z leads into the room. Returns the barrier.
Object& BuildDoorway(Object& opened, palette::Hue hue, float side) {
    // The turn by side * 90 makes the doorway face into the room on either side of the corridor,
    // so the offsets below need no mirroring.
    Object& doorway = opened.AddChild("Doorway", OnSide(room::kDoor, side), side * 90);
    Object& door = doorway.AddChild("Door");
    engine::AddTrigger(door, {room::kDoorWidth - 0.3f, 1, 1.4f});
    door.Add<hotel::GateRoom>().animator = mechanisms::DoubleDoor(door, room::kDoorWidth - 0.06f, hue.strong);

    // Both lie within the thickness of the wall: only a player who pushes at the door disturbs the guests.
    Object& knocking = doorway.AddChild("Knocking", {0, 0, -0.01f});
    // Centred at z = -0.01 with a depth of 0.1, this trigger spans -0.06 to 0.04, and the barrier,
    // 0.14 deep at 0.11, spans 0.04 to 0.18. Someone coming from outside thus enters the trigger
    // before the barrier stops them. Moving either one breaks that order.
    engine::AddTrigger(knocking, {1.0f, 1, 0.1f});
    knocking.Add<hotel::AngryEmoji>();
    Object& barrier = doorway.AddChild("BanGoInRoom", {0, 0, 0.11f});
    engine::AddBarrier(barrier, {room::kDoorWidth, 2, 0.14f});
    barrier.SetActive(false);
    return barrier;
}

// For things that the room's controller shows later; each starts inactive.
Object& PlaceHidden(Object& parent, Model model, Vec3 position) {
    Object& object = Place(parent, std::move(model), position);
    object.Require<engine::ModelRenderer>().Moving();
    object.SetActive(false);
    return object;
}

}  // namespace

static_assert(themes::kRoomHues == plan::kRoomsPerZone, "Themes.cpp gives every room of a zone a hue of its own");

void BuildRoom(Object& rooms, const themes::Wing& wing, int zone, int id) {
    const float side = plan::RoomSide(id);
    // A test that builds more rooms than the plan has hues for repeats them.
    const palette::Hue hue = wing.rooms[std::size_t(id) % wing.rooms.size()];
    Object& object = rooms.AddChild("Room" + std::to_string(id), plan::RoomMiddle(id));
    engine::AddTrigger(object, {room::kInside.x - 0.1f, 1, room::kInside.y - 0.1f});
    // All that the purchase brings hangs below this object, so that one switch shows or hides it.
    Object& opened = object.AddChild("Opened");
    AddFootprints(opened, side);

    auto& ctrl = object.Add<hotel::RoomCtrl>();
    ctrl.id = id;
    ctrl.interiorSets = opened.AddChild("InteriorSets");
    for (float guest : kSides) ctrl.roomBedPoint.push_back(opened.AddChild("BedPoint", OnSide(room::kBedPoint, guest)));
    ctrl.waitPoint = opened.AddChild("WaitPoint", OnSide(plan::kRoomWaitPoint, side));
    ctrl.viewPoint = opened.AddChild("ViewPoint", {0, 0, room::kSize.y / 2});
    ctrl.banGoInRoom = BuildDoorway(opened, hue, side);
    // Must be set before designOf below, which captures it: a design made with an empty reference
    // would have no night to follow.
    ctrl.lightOff = PlaceHidden(opened, room::Night(side), {});
    ctrl.cleaningSign = PlaceHidden(opened, housekeeping::WetFloorSign(), OnSide(plan::kRoomSign, side));
    ctrl.designOf = [hue, side, night = ctrl.lightOff](int level, int design) {
        return DesignFor(room::DesignOf(level, design), hue, side, night);
    };
    // Only the first zone's rooms get these circles; elsewhere the list stays empty, so its users
    // must allow for that. They are in the order of kChores.
    if (zone == 0) {
        for (const Chore& chore : kChores) {
            ctrl.circles.push_back(
                PlaceHidden(opened, housekeeping::FloorRing(0.56f, palette::kYellow), OnSide(chore.spot, side)));
        }
    }

    AddCashPile(opened, OnSide(plan::kRoomCash, side));
    // One picture, of the plain design in the room's hue, serves both the upgrade pad and the buy
    // pad.
    const engine::Sprite bed = PictureOf(room::Bed(room::Design::Plain, hue).tidy);
    auto& upgrade = opened.AddChild("UpgradePoint", OnSide(plan::kRoomUpgradePad, side)).Add<hotel::UpgradeRoom>();
    FurnishUpgradePad(upgrade, bed, 1.45f);
    // The pad belongs to the room and not to "Opened", or it would be hidden along with what it
    // sells. The unfinished room, likewise outside, is what the purchase takes away.
    auto& pad = AddBuyPad<hotel::RoomBuyPoint>(object, OnSide(plan::kRoomPad, side), bed, opened);
    pad.objToHide = {Place(object, worksite::UnfinishedRoom(hue, side), {})};
}

}  // namespace content::hotelscene
