/*
 * Builds the hotel's car park in two states: a closed one dressed as roadworks, and an opened one
 * with traffic, a gate, a sign and a cash pile. BuildCarPark creates the ParkingManager first, and
 * the helpers then place the objects and hand it the queue points, the exit and the boom. The buy
 * pad joins the two states, as it receives the opened part as its goods and the roadworks as what
 * to hide. That pad is returned to the caller.
 */
#include "content/art/characters/Looks.h"
#include "content/art/hotel/Mechanisms.h"
#include "content/art/hotel/Vehicles.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/Cash.h"
#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/hotel/People.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/parking/Cars.h"
#include "hotel/parking/ParkingManCtrl.h"
#include "hotel/parking/ParkingManager.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;
using engine::place::At;

namespace {

// The model is built once, with the template, and shared by the cars spawned from it. The tag lets
// the triggers that a car enters tell it from a person.
engine::Template Motorist(vehicles::CarStyle style, Color paint) {
    return {"Car", [model = vehicles::Car(style, paint)](Object& car) {
                car.tag = tags::kCar;
                car.Add<engine::ModelRenderer>(model).Moving();
                engine::AddTrigger(car, vehicles::kCarSize);
                car.Add<hotel::CarController>();
            }};
}

void BuildTraffic(Object& opened, hotel::ParkingManager& parking) {
    using enum vehicles::CarStyle;
    using namespace palette;
    opened.AddChild("CarSpawner", kCarStart, 180).Add<hotel::CarSpawner>().cars = {
        Motorist(Hatchback, kRed), Motorist(Hatchback, kBlue),   Motorist(Taxi, kYellow),       Motorist(Van, kGreen),
        Motorist(Van, kPurple),    Motorist(Convertible, kPink), Motorist(Convertible, kOrange)};
    // The points keep the order of kCarQueue, so reordering that list reorders the queue. They
    // have the same yaw of 180 as the spawner, so a car keeps its heading.
    for (const Vec3& place : kCarQueue) parking.carPoints.push_back(opened.AddChild("CarPoint", place, 180));
    parking.endPos = opened.AddChild("EndPos", kCarEnd);
}

void BuildGate(Object& opened, hotel::ParkingManager& parking) {
    // The boom is as long as the lane is wide, so it still closes the lane if the plan changes.
    parking.anim = mechanisms::BoomGate(opened.AddChild("Boom", kGatePost), kLane.Size().x);
    // The gate's trigger is an object apart from the boom, because it belongs in the middle of the
    // lane while the boom turns at the post. Both share the post's z.
    Object& gate = opened.AddChild("Gate", {kLaneMiddle, 0, kGatePost.z});
    engine::AddTrigger(gate, {2, 3, 2}, {0, -1, 0});
    gate.Add<hotel::ParkingGate>();

    // The car park's buy pad and the attendant use this same position. The control spot belongs to
    // the opened part, so it takes over once the pad has done its work.
    Object& control = opened.AddChild("ControlPoint", kGateControl);
    engine::AddRoundTrigger(control, 0.55f);
    control.Add<hotel::PackingInteractive>();
    widgets::AddFloorSpot(control, {}, icons::Emoji("🚗"));
    PlaceSolid(opened, vehicles::GateConsole(), kGateControl + Vec3(0, 0, -1.3f));
}

void BuildSlotSign(Object& opened) {
    // The count and the word "FULL" share this area, so only one of them should show at a time.
    // ParkingCarSlot holds both.
    const engine::Place figures = At(30, 0, 130, 70);
    Object& board = PlaceSignboard(opened, kSlotSign, {2.1f, 0.8f}, palette::kNavy, 1.45f);
    widgets::AddLabel(board, At(-70, 0, 56, 70), "P", 66);
    auto& sign = board.Add<hotel::ParkingCarSlot>();
    sign.slottingText = widgets::AddLabel(board, figures, "", 60).Colored(palette::kLime);
    sign.fullText = widgets::AddLabel(board, figures, "FULL", 54).Colored(palette::kCoral).Self();
}

Object& BuildRoadworks(Object& carPark) {
    Object& closed = carPark.AddChild("Closed");
    // The barrier is 0.4 shorter than the lane is wide, which leaves 0.2 free at each end.
    Place(closed, worksite::Barrier(kLane.Size().x - 0.4f), kCarQueue[0]);
    for (float side : kSides) Place(closed, worksite::TrafficCone(), kCarQueue[0] + Vec3(side * 0.7f, 0, 1.0f));
    // Half the sum of two positions is the point midway between them, so one outline frames both
    // future pads: pads at x = 2 and x = 4 would put it at x = 3.
    Place(closed, worksite::Outline({4.6f, 2.0f}), (kParkingUpgradePad + kAttendantPad) / 2.0f);
    PlaceSolid(closed, worksite::Timber(), kParkingUpgradePad - Vec3(0, 0, 0.4f), 8);
    PlaceSolid(closed, worksite::Bricks(), kAttendantPad - Vec3(0, 0, 0.4f), -12);
    return closed;
}

}  // namespace

hotel::BuyPoint& BuildCarPark(Object& root) {
    // The camera shows the car park's own position, so it stands at the gate and its parts undo that.
    Object& object = root.AddChild("Parking", kGatePost);
    auto& parking = object.Add<hotel::ParkingManager>();
    // Moving back by the gate's position lets all parts below use plan coordinates as they are.
    // With the post at x = 3, a part planned at x = 5 ends up at 3 - 3 + 5 = 5.
    Object& carPark = object.AddChild("Parts", -kGatePost);
    Object& opened = carPark.AddChild("Opened");
    BuildTraffic(opened, parking);
    BuildGate(opened, parking);
    BuildSlotSign(opened);
    AddCashPile(opened, kParkingCash, {.columns = 2, .rows = 3, .height = 0.9f});
    const engine::Sprite car = PictureOf(vehicles::Car(vehicles::CarStyle::Hatchback, palette::kRed));
    // Hangs under the parts, not under Opened, so switching the opened part does not switch this
    // pad.
    AddOfferedUpgradePad<hotel::UpgradeParking>(carPark, kParkingUpgradePad, car);

    Object& post = carPark.AddChild("ParkingManManager");
    post.Add<hotel::ParkingManManager>();
    Object& attendant = post.AddChild("ParkingMan", kGateControl, -30);
    // The attendant is furnished before the pad below receives him as what it sells.
    FurnishAttendant(attendant);
    AddBuyPad<hotel::ParkingManBuyPoint>(post, kAttendantPad, PictureOf(looks::ParkingAttendant()), attendant);

    auto& pad = AddBuyPad<hotel::ParkingBuyPoint>(carPark, kGateControl, car, opened, "Zone 3");
    // The roadworks are a sibling of Opened, so one can be hidden while the other is shown.
    pad.objToHide = {BuildRoadworks(carPark)};
    return pad;
}

}  // namespace content::hotelscene
