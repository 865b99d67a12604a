/*
 * Builds the front desk with all that serves it: the guest queue, the cash pile, the check-in
 * dial, the place for whoever works the desk, and the receptionist with the pad that hires one.
 * BuildReception makes the DeskManager first and then fills it with the parts that its helpers
 * return. The caller gets the desk and the staff place.
 */
#include "content/art/characters/Looks.h"
#include "content/art/hotel/Mechanisms.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Cash.h"
#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/hotel/People.h"
#include "content/scenes/shared/Readout.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/guests/CustomerSpawner.h"
#include "hotel/pads/LobbyPads.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;

namespace {

engine::Animator& BuildKeyFill(Object& reception) {
    Object& object = reception.AddChild("KeyFill", kDesk);
    const auto dial = widgets::AddFloatingDial(object, "Dial", {-1.15f, 1.7f, 0}, icons::Emoji("🔑"));
    engine::Animator& timer = mechanisms::CheckInTimer(object, dial.fill);
    // The timer's enabled state doubles as the dial's visibility: it starts off, so the dial is
    // hidden, and whoever enables the timer shows the dial without touching it.
    timer.SetEnabled(false);
    ShowWhile(dial.root, [timer = engine::Ref<engine::Animator>(timer)] { return timer->IsEnabled(); });
    return timer;
}

Object& BuildStaffPlace(Object& reception) {
    Object& place = reception.AddChild("StaffPlace", kDeskStaffSide);
    engine::AddRoundTrigger(place, 0.4f);
    // Set back, because the counter hides the floor right behind it.
    place.Add<hotel::CircleCtrl>().sprite = widgets::AddFloorSpot(place, {0, 0, -0.25f}, icons::Emoji("🛎")).root;
    return place;
}

}  // namespace

Reception BuildReception(Object& root) {
    Object& reception = root.AddChild("Reception");
    // The desk's trigger must hold both sides of the counter, from 0.6 behind the staff side to
    // 0.1 past the first guest. Its centre is relative to the desk: with the desk at z = 0, from =
    // -1 and to = 2 give a depth of 3 and a centre of 0.5. It needs from to be less than to.
    const float from = kDeskStaffSide.z - 0.6f;
    const float to = QueuePlace(0).z + 0.1f;
    Object& object = reception.AddChild("Desk", kDesk);
    engine::AddTrigger(object, {1.5f, 1, to - from}, {0, 0, (from + to) / 2 - kDesk.z});

    auto& desk = object.Add<hotel::DeskManager>();
    desk.customerSpawner = BuildGuestFlow(reception);
    desk.moneyCollector = AddCashPile(reception, kDeskCash, {.columns = 3, .rows = 3, .height = 1.1f, .limit = 100000});
    desk.moneyCollector->dividend = 5;
    desk.moneyCollector->obj = AmountLabel();
    // One unit above the floor of the first queue place, not on it.
    desk.customerStandPos = reception.AddChild("CustomerStandPos", QueuePlace(0) + engine::kUp);
    desk.keyFill = BuildKeyFill(reception);

    Object& post = reception.AddChild("ReceptionistManager");
    post.Add<hotel::ReceptionistManager>();
    // Receptionist and pad are siblings below the manager. The pad hides the receptionist until
    // the purchase, so it could not be used if it were a child of that object.
    Object& receptionist = post.AddChild("Receptionist", kReceptionist);
    FurnishReceptionist(receptionist);
    // The picture uses look 1, the one that FurnishReceptionist dresses the receptionist in, so
    // the pad shows who will appear.
    AddBuyPad<hotel::ReceptionistBuyPoint>(post, kReceptionistPad, PictureOf(looks::Receptionist(1)), receptionist,
                                           "<star>2");
    return {desk, BuildStaffPlace(reception)};
}

}  // namespace content::hotelscene
