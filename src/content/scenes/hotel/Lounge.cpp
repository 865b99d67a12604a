/*
 * Builds the waiting area under one "Lounge" object: sofas with their seats, the places for money
 * bags, and the rides on offer. BuildLounge adds the LobbyManager first, because BuildSofas
 * appends the seats to its waitingPoints. The bag is handed over as a name and a furnishing
 * function and is not built here, while the rides are placed at once. Bag and rides share
 * FurnishPickup and differ in tag, movement and lifetime.
 */
#include <limits>

#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Pickups.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/People.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/Effects.h"
#include "hotel/lobby/ItemPicker.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/state/HotelDecor.h"

namespace content::hotelscene {
using namespace palette;
using engine::ModelRenderer;
using engine::Object;
using foundation::WaitingPoint;

namespace {

void BuildSofas(Object& lounge, hotel::LobbyManager& lobby) {
    using enum furniture::SofaStyle;
    auto& sofas = lounge.Add<hotel::SofaManager>();
    // The order matters: the sofas below are built from back(), so the last model, Royal, is the
    // one placed. A style appended here would replace it in the lounge.
    sofas.sofaData = {furniture::Sofa(Bench, kOrange), furniture::Sofa(Cosy, kCoral), furniture::Sofa(Modern, kBlue),
                      furniture::Sofa(Chesterfield, kGreen), furniture::Sofa(Royal, kPurple)};
    for (const Vec3& place : plan::kSofas) {
        Object& sofa = PlaceSolid(lounge, sofas.sofaData.back(), place);
        sofas.sofas.push_back(sofa.Require<ModelRenderer>());
        // The seats are children of the sofa, 0.45 to the side and 0.85 in front of it, so they
        // keep their place relative to it.
        for (float side : kSides)
            lobby.waitingPoints.push_back(sofa.AddChild("Seat", {side * 0.45f, 0, 0.85f}).Add<WaitingPoint>());
    }
}

/// Something on offer: it hovers over a ring, under the sign of an advertisement. Returns what hovers.
Object& FurnishPickup(Object& object, const char* tag, Model model) {
    object.tag = tag;
    engine::AddRoundTrigger(object, 0.35f);
    object.Add<ModelRenderer>(housekeeping::FloorRing(0.58f, kYellow)).Blob(0.4f);
    widgets::AddIconBubble(object, "Offer", {0, 1.25f, -0.15f}, icons::Ad(), 0.55f);
    // The model sits on a child of its own, so the scaling or turning that callers add to the
    // result leaves the ring, the sign and the trigger still.
    Object& shown = object.AddChild("Model", {0, 0.18f, 0});
    shown.Add<ModelRenderer>(std::move(model)).Moving();
    return shown;
}

void FurnishBag(Object& bag) {
    FurnishPickup(bag, tags::kAdsGift, pickups::MoneyBag()).Add<foundation::ScaleImage>();
    bag.Add<hotel::ItemPicker>().lifeTime = 15;
}

void ShowRides(Object& lounge) {
    // The index into Rides() becomes idItem, and AddRides in People.cpp numbers the player's rides
    // in the same order, so the two must keep reading the same list.
    for (std::size_t id = 0; id < Rides().size(); ++id) {
        const Ride& ride = Rides()[id];
        // Each ride needs a place of its own in the plan; at() checks the index, where [] would
        // not.
        Object& object = lounge.AddChild(ride.name, plan::kSpeedItems.at(id));
        FurnishPickup(object, tags::kItem, ride.model()).Add<foundation::Rotate>(engine::kUp, 60.0f);
        auto& item = object.Add<hotel::ItemPicker>();
        item.idItem = int(id);
        // The largest float means that a ride on offer does not run out in practice, unlike the
        // bag with its 15.
        item.lifeTime = std::numeric_limits<float>::max();
    }
}

}  // namespace

hotel::LobbyManager& BuildLounge(Object& root) {
    Object& lounge = root.AddChild("Lounge");
    auto& lobby = lounge.Add<hotel::LobbyManager>();
    lobby.adsGiftMoneyBag = {"MoneyBag", FurnishBag};
    for (const Vec3& place : plan::kLobbyBagPlaces)
        lobby.listSpawnPosGifts.push_back(lounge.AddChild("BagPlace", place).Add<WaitingPoint>());
    BuildSofas(lounge, lobby);
    ShowRides(lounge);
    return lobby;
}

}  // namespace content::hotelscene
