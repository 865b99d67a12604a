/*
 * Builds the hotel's zones in order of id and returns references to their main parts. Each zone
 * has a controller and an "Opened" group with its halls, rooms, washroom, cleaner and bag places.
 * A zone after the first also has a building site and a pad that swaps the site for the opened
 * group. That pad hangs in the opened group of an earlier zone, so the loop has to build that zone
 * first. The bag places are also added to the lobby's list, which is why the lobby must exist
 * beforehand.
 */
#include "content/scenes/hotel/Zones.h"

#include "content/art/characters/Looks.h"
#include "content/art/widgets/Labels.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/hotel/People.h"
#include "content/scenes/shared/PlannedRows.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/tables/ZoneProfile.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;

namespace {

void BuildCleaner(Object& opened) {
    const float side = -kWashroomSide;
    // The cleaner's places are mirrored to the lounge's side and are relative to it, because the
    // manager's object stands at the lounge.
    const Vec3 post = room::OnSide(kCleanerPost, side);
    const Vec3 pad = room::OnSide(kCleanerPad, side);
    Object& manager = opened.AddChild("CleanerManager", LoungePlace());
    manager.Add<hotel::CleanerManager>();
    Object& cleaner = manager.AddChild("Cleaner", post);
    FurnishCleaner(cleaner, manager.AddChild("Post", post));
    AddBuyPad<hotel::CleanerBuyPoint>(manager, pad, PictureOf(looks::Cleaner(0)), cleaner);
    // The upgrade pad takes the same spot as the buy pad, so a change to kCleanerPad moves both.
    AddOfferedUpgradePad<hotel::UpgradeCleaner>(manager, pad, PictureOf(looks::Cleaner(1)));
}

hotel::BuyPoint& BuildZonePad(Object& zoneBefore, int id, const themes::Wing& wing, Object& opened) {
    using engine::place::At;
    // As a child of the earlier zone's opened group, the pad is out of play while that zone is
    // closed. Its place is therefore relative to that zone, not to the one it opens.
    auto& pad = zoneBefore.AddChild("ZonePoint" + std::to_string(id), ZonePad(id)).Add<hotel::ZoneBuyPoint>();
    pad.icon = icons::Emoji(wing.emblem);
    // The star and the number go on the parent of what FurnishBuyPad returns, beside it rather
    // than inside it. The label starts empty, and the pad keeps hold of it through textLock.
    Object& lock = *FurnishBuyPad(pad, pad.icon, 1.75f).Self().Parent();
    widgets::AddIcon(lock, At(-34, -52, 58, 58), icons::Star());
    pad.textLock = widgets::AddLabel(lock, At(32, -52, 72, 60), "", 54);

    // The site is a sibling of the opened group. Inside it, the site would vanish whenever the
    // zone is closed, which is just when it is needed.
    Object& site = opened.Parent()->AddChild("Site");
    BuildWingSite(site, id, wing);
    pad.objToUnlock = {opened};
    pad.objToHide = {site};
    return pad;
}

/// The zones' table is read at run time, so it is the scene, not the build, that holds it to the floor plan's count.
void CheckTheTable() {
    ExpectRowCount({"hotel/zones.json", "its list of zones"}, hotel::ZoneProfile::LoadAll().size(),
                   {std::size_t(kZoneCount), "zones", "kZoneCount"});
}

}  // namespace

static_assert(themes::kWingCount == kZoneCount, "Themes.h has a wing for each zone of the floor plan");

std::vector<Zone> BuildZones(Object& root, const HallPaints& lobbyPaints, hotel::LobbyManager& lobby) {
    CheckTheTable();
    Object& all = root.AddChild("Zones");
    std::vector<Zone> zones;
    for (int id = 0; id < ZoneCount(); ++id) {
        const themes::Wing wing = themes::WingOf(id);
        Object& object = all.AddChild("Zone" + std::to_string(id), ZoneOrigin(id));
        auto& ctrl = object.Add<hotel::ZoneCtrl>();
        ctrl.id = id;
        ctrl.objCenter = object.AddChild("Centre", {0, 0, -ZoneDepth() * 0.4f});

        Object& opened = object.AddChild("Opened");
        BuildWingHalls(opened.AddChild("Halls"), id, wing, id == 0 ? lobbyPaints : HallPaints(wing.decor));
        Object& rooms = opened.AddChild("Rooms");
        for (int room = 0; room < RoomsPerZone(); ++room) BuildRoom(rooms, wing, id, room);
        const Washroom washroom = BuildWashroom(rooms, wing);
        BuildCleaner(opened);
        for (const Vec3& place : kZoneBagPlaces) {
            lobby.listSpawnPosGifts.push_back(opened.AddChild("BagPlace", place).Add<foundation::WaitingPoint>());
        }

        // `at` throws if ZoneBefore names a zone that is not in the list yet, so an order that
        // points forward fails here at once. The pad refers to the scene object itself, so it
        // stays valid when the vector grows.
        hotel::BuyPoint* pad =
            id == 0 ? nullptr : &BuildZonePad(zones.at(std::size_t(ZoneBefore(id))).opened, id, wing, opened);
        zones.push_back({ctrl, opened, washroom, pad});
    }
    return zones;
}

}  // namespace content::hotelscene
