/*
 * Assembles the playable hotel: first the common objects and the run's state, then the grounds,
 * halls and facilities under one root, and last the display. The builders hand back the parts that
 * others need, and BuildHotel links them through the pads' lists of what to show and hide, so a
 * part must be built before the step that links it.
 */
#include "content/scenes/hotel/HotelScene.h"

#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/Grounds.h"
#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/People.h"
#include "content/scenes/hotel/Zones.h"
#include "content/scenes/hotel/display/Display.h"
#include "content/scenes/shared/Commons.h"
#include "engine/scene/Find.h"
#include "foundation/effects/FXManager.h"
#include "foundation/save/SaveGame.h"
#include "foundation/services/DataManager.h"
#include "hotel/pads/BuyPoint.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/state/HotelDecor.h"
#include "hotel/state/LoadManager.h"
#include "meta/skins/SkinProfile.h"

namespace content {
using namespace hotelscene;
using engine::Object;

namespace {

hotel::GameManager& BuildRunState() {
    Object& state = Object::Create("GameManager");
    state.Add<foundation::SaveGame>();
    state.Add<hotel::LoadManager>().skinCount = meta::SkinCatalogue::Count();
    Object::Create("DataManager").Add<foundation::DataManager>().isConnected = true;
    return state.Add<hotel::GameManager>();
}

// The paints must be the ones that the halls are built with, since HotelDecor is given their
// materials. The looks keep the order of LobbyDecors, whose first one the hotel starts in.
void AddDecor(Object& root, const HallPaints& paints) {
    auto& decor = root.Add<hotel::HotelDecor>();
    decor.floorMaterial = paints.floor;
    decor.carpetMaterial = paints.carpet;
    decor.wallMaterial = paints.wall;
    for (const themes::Decor& look : themes::LobbyDecors()) decor.looks.push_back({look.floor, look.carpet, look.wall});
}

}  // namespace

void BuildHotel() {
    BuildModeCommons();
    hotel::GameManager& game = BuildRunState();
    Object& root = Object::Create("Hotel");
    root.Add<hotel::HotelCtrl>();

    const HallPaints paints(themes::LobbyDecors().front());
    AddDecor(root, paints);
    BuildGrounds(root.AddChild("Grounds"));
    BuildFrontHalls(root.AddChild("Halls"), paints);
    const Reception reception = BuildReception(root);
    const Store store = BuildStore(root);
    const WaysOut waysOut = BuildWaysOut(root);
    hotel::BuyPoint& carParkPad = BuildCarPark(root);
    // BuildLounge is an argument here, so the lounge is built before any zone.
    const std::vector<Zone> zones = BuildZones(root, paints, BuildLounge(root));

    // What else a purchase brings. A pad comes last in its list, since a paid one ends the revealing.
    zones[0].washroom.pad.objToUnlock.push_back(store.firstLoaderPad.Self());
    // Relies on a second zone, for which SetZoneCount takes no count below 2. Its purchase swaps
    // the closed ways out for the opened ones.
    hotel::BuyPoint& secondZonePad = *zones[1].pad;
    secondZonePad.objToHide.push_back(waysOut.closed);
    secondZonePad.objToUnlock.push_back(waysOut.opened);
    secondZonePad.objToUnlock.push_back(carParkPad.Self());

    // The player is built only now, after the scene. An FXManager must already exist, because the
    // result of Find is dereferenced at once.
    BuildDisplay({.player = BuildHotelPlayer(),
                  .game = game,
                  .effects = *engine::Find<foundation::FXManager>(),
                  .desk = reception.desk,
                  .firstZone = zones[0].ctrl,
                  .deskPlace = reception.staffPlace,
                  .paperPlace = store.paperPlace,
                  .toiletPlace = zones[0].washroom.place,
                  .waysOut = waysOut.opened});
}

}  // namespace content
