/*
 * Builds the front desk with its staff and the changing huts. The desk's manager is given the
 * queue, the cash pile, the two hopping fittings and a dial that shows while it has some fill. A
 * hut is put together under an "Opened" child, with its cubicles added one after another to the
 * room's lists. Both builders return what the scene links later: the first receptionist's sale and
 * where the desk is served, or the sales of the huts by id.
 */
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Sprays.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/pool/Places.h"
#include "content/scenes/shared/Embody.h"
#include "content/scenes/shared/Readout.h"
#include "engine/animation/Animator.h"
#include "foundation/core/Tags.h"
#include "pool/cash/Pile.h"
#include "pool/facilities/ChangingRooms.h"
#include "pool/facilities/ReceptionDeskManager.h"

namespace content::poolscene {
using namespace plan;
using namespace resort;
using engine::Object;

namespace {

// `Owner` is the kind of sale, which differs between the two receptionists. The index picks the
// look, the side of the desk and the pad; an index without a pad throws from `at`.
template <class Owner>
Owner& HireReceptionist(Object& reception, int index) {
    const Look look = cast::Receptionist(index);
    Object& object = reception.AddChild("Receptionist", kDeskStaffSide + Vec3(index == 0 ? 1.05f : -1.05f, 0, 0.2f));
    Embody(object, tags::kReceptionist, look, controllers::Receptionist());
    return Sell<Owner>(reception, kReceptionistPads.at(std::size_t(index)), object, PictureOf(look));
}

// This model is just for the picture on the pad. In the built hut the roofs are separate objects,
// added by `AddCubicle`, so that they can change on their own.
Model RoofedHut(Color color) {
    ModelBuilder hut;
    hut.Add(ChangingHut(color));
    for (float side : kSides) hut.Add(CubicleRoof(color), {side * kHutSize.x / 4, kHutHeight, 0});
    return hut.Build();
}

// `room.opened` must be set before this is called, since the cubicle hangs under it. The curtain
// and the roof are appended while the point is set by index, so cubicles have to be added in order
// from 0 for the three lists to match.
void AddCubicle(pool::RCCRoomController& room, std::size_t index, Color color) {
    Object& cubicle = room.opened->AddChild("Cubicle", {kSides.at(index) * kHutSize.x / 4, 0, 0});
    room.points.at(index) = cubicle.AddChild("Point", {0, 0, 0.15f});
    Object& curtain = cubicle.AddChild("Curtain", {0, kHutHeight - 0.1f, kHutSize.y / 2});
    room.animators.emplace_back(fittings::CubicleCurtain(curtain, kHutSize.x / 2 - 0.16f, color));
    Object& roof = PlaceChanging(cubicle, CubicleRoof(color), {0, kHutHeight + 0.05f, 0});
    AddSpray(roof, sprays::FlyingClothes(), {0, 0.3f, 0.3f});
    room.planeRoof.emplace_back(roof);
}

Object& BuildHut(Object& object, Color color) {
    Object& opened = object.AddChild("Opened");
    Place(opened, ChangingHut(color), {});
    engine::AddSolid(opened, {kHutSize.x, 2, 0.3f}, {0, 0, 0.1f - kHutSize.y / 2});
    // Three walls, left, middle and right, split the hut into two cubicles, each centred a quarter
    // of the width from the middle. The front gets no solid.
    for (float x : {-0.5f, 0.0f, 0.5f}) engine::AddSolid(opened, {0.1f, 2, kHutSize.y}, {x * kHutSize.x, 0, 0});
    engine::AddBarrier(opened, {kHutSize.x, 2, kHutSize.y});

    auto& room = object.Add<pool::RCCRoomController>();
    room.opened = opened;
    // The pile is built once and the same one is put in every entry, so the cubicles share it. At
    // 2 by 2 and six layers it has 24 slots.
    room.moneyManagers.fill(AddCashPile(opened, {kHutSize.x / 2 + 0.7f, 0, 1.45f}, 2, 2));
    for (std::size_t i = 0; i < room.points.size(); ++i) AddCubicle(room, i, color);
    return opened;
}

}  // namespace

Reception BuildReception(Object& root) {
    Object& reception = root.AddChild("Reception");
    BuildGuestFlow(reception);
    PlaceSolid(reception, FrontDesk(kDeskWidth), kDesk);
    // The desk's logic sits on an object of its own at the same place as the desk's model, and the
    // fittings on the counter are its children.
    Object& object = reception.AddChild("Desk", kDesk);
    engine::AddTrigger(object, {2.4f, 1, 2.5f}, {0, 0, -0.45f});

    auto& desk = object.Add<pool::ReceptionDeskManager>();
    desk.deskWaitingPoints = AddCouplePoints(reception, kDeskQueue, 180);
    desk.moneyManager = AddCashPile(reception, kDeskCash, 3, 3);
    desk.animators = {fittings::Hopping(object.AddChild("Bell", {-0.65f, kCounterHeight, 0.15f}), Bell()),
                      fittings::Hopping(object.AddChild("Till", {0.75f, kCounterHeight, 0}), CashRegister())};
    const auto dial = widgets::AddFloatingDial(object, "Dial", {-1.35f, 0.9f, 1.1f}, icons::Emoji("🎟"));
    KeptWhole(dial.root);
    desk.indicatorKey = dial.fill;
    // The lambda keeps its own reference to the fill, as it is asked again after this function has
    // returned. At exactly 0 the dial is hidden.
    ShowWhile(dial.root, [fill = desk.indicatorKey] { return fill->fillAmount > 0; });

    Object& staffPlace = reception.AddChild("StaffPlace", kDeskStaffSide);
    // Set back, because the counter hides the floor right behind it.
    widgets::AddFloorSpot(staffPlace, {0, 0, -0.45f}, icons::Emoji("🛎"));
    // The second receptionist's sale is not returned, because the scene links further pads to the
    // first one alone.
    HireReceptionist<pool::ReceptionUnlock>(reception, 1);
    return {staffPlace, HireReceptionist<pool::BuyPointReceptionPool>(reception, 0)};
}

Sales BuildChangingRooms(Object& root) {
    constexpr std::array kColors{palette::kPink, palette::kBlue, palette::kOrange};
    Object& huts = root.AddChild("ChangingRooms");
    huts.Add<pool::RCCManager>().waitPoints = AddCouplePoints(huts, kHutQueue, 150);

    // Sized for every hut so that an index is a hut's id; entry 0 stays empty.
    Sales sales(kHuts.size());
    for (std::size_t id = 0; id < kHuts.size(); ++id) {
        Object& hut = huts.AddChild("Hut" + std::to_string(id), kHuts[id]);
        const Color color = palette::Cycling(kColors, id);
        Object& opened = BuildHut(hut, color);
        // The first hut is open from the start, so it gets neither a pad nor a building site.
        if (id == 0) continue;
        // The picture and the site use the hut's own colour, so a buyer sees which hut the pad
        // belongs to.
        sales[id] = Sell<pool::BuyPointRCC>(hut, {0, 0, 2.0f}, opened, PictureOf(RoofedHut(color)), int(id));
        sales[id]->locked = PlaceSite(hut, kHutSize, color);
    }
    return sales;
}

}  // namespace content::poolscene
