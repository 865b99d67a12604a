/*
 * Builds the hotel's exits: a lift, a map pad, a pool gate and a casino pad. BuildWaysOut makes
 * two sibling groups under one hall, "Closed" with worksite props and "Opened" with the working
 * exits at the same places, and returns both so that the caller can switch them. The map pad hangs
 * on the hall instead, with locked and opened looks of its own, and takes the "Opened" group as
 * its condition, so that group has to exist first. Progress on the pads and in the lift is shown
 * by readouts that copy a value into an image's fill.
 */
#include "content/art/hotel/Mechanisms.h"
#include "content/art/hotel/Pickups.h"
#include "content/art/hotel/TravelHall.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/island/Landmarks.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/shared/Readout.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/physics/Collider.h"
#include "foundation/travel/Lift.h"
#include "foundation/travel/TravelPanels.h"
#include "hotel/lobby/ItemPicker.h"

namespace content::hotelscene {
using namespace palette;
using namespace plan;
using engine::Object;
using engine::Ref;
using icons::Emoji;
using widgets::Tone;

namespace {

constexpr Vec3 kPadTrigger{1.1f, 1, 1.1f};

/// Gives the pad its trigger, and a face on `look` that fills while the player waits.
void FurnishDeparturePad(foundation::DeparturePad& pad, Object& look, const char* emoji, const char* word, Tone tone) {
    // The trigger and marker go on the pad's own object, while the face goes on `look`, which may
    // be a child. Hiding that child then hides the face without removing the trigger.
    Object& object = pad.Self();
    engine::AddTrigger(object, kPadTrigger);
    pad.fillAmount = object.AddChild("Marker");
    // A marker that goes from its origin to this unit vector has a height between 0 and 1, so the
    // readout can use the height as a fill without scaling it: at y = 0.25 the face is a quarter
    // full.
    pad.point2 = engine::kUp;
    const Ref<engine::Image> fill = widgets::AddPadFace(look, Emoji(emoji), word, kPadSide, tone).fill;
    object.Add<Readout>([marker = pad.fillAmount, fill] { fill->fillAmount = marker->LocalPosition().y; });
}

void BuildCasinoPad(Object& opened) {
    Object& object = opened.AddChild("Casino", kCasinoPad);
    FurnishDeparturePad(object.Add<hotel::BuyPointPlayCasino>(), object, "🎰", "Play", Tone::Purple);
}

void BuildMapPad(Object& hall, Object& condition) {
    auto& pad = hall.AddChild("MapPad", kMapPad).Add<foundation::LoadPoolPoint>();
    // The pad is a child of the hall, not of `condition`, so it stays in the scene while that
    // group is off and can show its locked look.
    pad.objectCondition = condition;

    Object& locked = pad.Self().AddChild("Locked");
    Place(locked, worksite::Outline(Vec2(kPadSide)), {});
    PlaceSolid(locked, worksite::Ladder(), {}, 20);
    pad.locked = locked;

    Object& opened = pad.Self().AddChild("Opened");
    // The face goes into the opened look, together with the globe and the poster, so the three
    // come and go as one. The trigger stays on the pad.
    FurnishDeparturePad(pad, opened, "🗺️", "Map", Tone::Green);
    PlaceSolid(opened, travelhall::Globe(), {1.4f, 0, -0.1f});
    Object& poster = PlaceSignboard(opened, {0, 0, -1.2f}, {2.4f, 1.3f}, kWater, 1.15f);
    widgets::AddIcon(poster, widgets::Left(62, 0, 92, 92), Emoji("🏝️"));
    widgets::AddLabel(poster, widgets::Right(-76, 0, 124, 100), "ISLAND MAP", 34).Wrapped();
    pad.opened = opened;
}

void BuildLift(Object& opened) {
    constexpr Vec2 kSize = travelhall::kCabinSize;
    Object& cabin = Place(opened, travelhall::LiftCabin(), kLift);
    cabin.name = "Lift";
    // Each side wall is centred on the cabin's edge, so half of its 0.3 lies inside. That leaves a
    // clear width of kSize.x - 0.3, which is also the width given to the doors.
    for (const float side : kSides) engine::AddSolid(cabin, {0.3f, 2, kSize.y}, {side * kSize.x / 2, 0, 0});
    engine::AddTrigger(cabin, {kSize.x - 0.4f, 1, 0.7f}, {0, 0, -0.15f});
    mechanisms::SlidingDoors(cabin, {0, 0, kSize.y / 2}, kSize.x - 0.3f);
    Object& sign = PlaceSignboard(cabin, {0, 0, -kSize.y / 2}, {1.7f, 0.66f}, kRoyal, 1.85f);
    widgets::AddLabel(sign, widgets::Stretch(10), "<up>LIFT", 42);

    const Ref<foundation::MapChange> lift = cabin.Add<foundation::MapChange>();
    lift->timeMap = 1;
    const Ref<engine::Image> ring = widgets::AddFloorSpot(cabin, {0, 0.02f, 0}, Emoji("🧳")).fill;
    cabin.Add<Readout>([lift, ring] { ring->fillAmount = lift->Progress(); });

    // The detector has an object of its own to keep its trigger apart from the cabin's smaller
    // one. Its depth is kSize.y + 1.2 and its centre lies 0.6 forward, so its back stays flush
    // with the cabin's while its front reaches 1.2 beyond the doors.
    Object& detector = cabin.AddChild("Detector", {0, 0, 0.6f});
    engine::AddTrigger(detector, {kSize.x, 1, kSize.y + 1.2f});
    detector.Add<foundation::ElevatorDetector>();
    PlaceSolid(opened, garden::PottedPlant(garden::PlantStyle::Topiary, kGold), {9.5f, 0, 0.6f});
}

/// The gate itself is never passed: the pad before it opens the travel panel.
void BuildPoolEntrance(Object& hall, Object& opened) {
    // The gate, its barrier and the pool behind it go into the hall and so stand there in both
    // states. Just the pad belongs to `opened`.
    Place(hall, travelhall::PoolGate(kPoolGateWidth), kPoolGate, 90);
    engine::AddBarrier(hall, {0.4f, 2, kPoolGateWidth}, kPoolGate);
    Place(hall, building::Floor({0.6f, kPoolGateWidth}, building::kPlankFloor), kPoolGate + Vec3(0.3f, 0, 0));
    Place(hall, landmarks::Pool(), kPoolGate + Vec3(2.7f, 0, 0.3f), -90).SetLocalScale(0.62f);

    Object& entrance = opened.AddChild("PoolEntrance", kPoolEntrance);
    engine::AddTrigger(entrance, kPadTrigger);
    entrance.Add<foundation::GoToPool>();
    // No readout drives this face, so it is set to full once and stays that way.
    widgets::AddPadFace(entrance, Emoji("🏊"), "Pool", kPadSide, Tone::Blue).fill.fillAmount = 1;
}

}  // namespace

WaysOut BuildWaysOut(Object& root) {
    Object& hall = root.AddChild("WaysOut");
    for (float side : kSides) {
        PlaceSolid(hall, pickups::SlotMachine(side < 0 ? kPurple : kRed), kCasinoPad + Vec3(side * 0.55f, 0, -1.4f));
    }

    Object& closed = hall.AddChild("Closed");
    // The map pad is left out of this list because it brings its own outline in its "Locked"
    // child.
    for (const Vec3& place : {kLift, kPoolEntrance, kCasinoPad})
        Place(closed, worksite::Outline(Vec2(kPadSide)), place);
    PlaceSolid(closed, worksite::Crates(), kLift);
    Place(closed, worksite::Barrier(1.4f), kPoolEntrance);
    Place(closed, worksite::TrafficCone(), kCasinoPad);

    Object& opened = hall.AddChild("Opened");
    BuildLift(opened);
    BuildMapPad(hall, opened);
    BuildPoolEntrance(hall, opened);
    BuildCasinoPad(opened);
    return {opened, closed};
}

}  // namespace content::hotelscene
