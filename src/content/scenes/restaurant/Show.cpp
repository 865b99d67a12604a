/*
 * Builds the stage with its acrobat, dance floor, lights and pads, all run by one PoleCtrl. What
 * belongs to the finished stage hangs under the object "Stage", which goes to the buying pad as
 * the thing to open; the building site hangs beside it and becomes the pad's lock. The lights have
 * to be built before the stage and the dance floor, since those are painted with the lights'
 * materials.
 */
#include "content/art/hotel/Worksite.h"
#include "content/art/restaurant/Acrobatics.h"
#include "content/art/restaurant/Cast.h"
#include "content/art/restaurant/Circus.h"
#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/ShowLights.h"
#include "engine/physics/Collider.h"
#include "restaurant/show/PointAds.h"
#include "restaurant/show/PoleCtrl.h"

namespace content::restaurantscene {
using namespace palette;
using namespace plan;
using engine::Object;

namespace {

constexpr float kBackdropWidth = kShowroom.max.x - kShowroom.min.x - 0.4f;

/// Men dance in the middle of the floor, facing the camera; women cheer from its sides.
void AddAudiencePlaces(Object& floor, Object& acrobat) {
    // The point the dancers turn to lies so far ahead that they look almost the same way: from the
    // front row, 0.75 aside and 7 away, it is a turn of about 6 degrees.
    Object& audience = floor.AddChild("Audience", {0, 0, 8});
    int dance = 0;
    for (float z : {-0.7f, 1.0f}) {
        for (float side : kSides) {
            auto& place = floor.AddChild("DancePlace", {side * 0.75f, 0, z}).Add<restaurant::SeatToDancePole>();
            // Numbered row by row from the back, so the row at z = -0.7 comes before the one at z
            // = 1.0.
            place.idDance = dance++;
            place.posRotate = audience;
        }
    }
    for (float z : {-1.5f, -0.1f, 1.3f}) {
        for (float side : kSides)
            floor.AddChild("CheerPlace", {side * 2.15f, 0, z}).Add<restaurant::SeatToCheer>().posRotate = acrobat;
    }
}

Object& BuildAdPad(Object& opened) {
    // The floor plan gives places in the world, but children are placed from their parent, so the
    // stage's own place is taken off.
    Object& object = opened.AddChild("AdsSpecial", kShowPad - kStage);
    engine::AddTrigger(object, {1.15f, 1, 1.15f});
    const auto face = widgets::AddPadFace(object, icons::Emoji("🎪"), "<ad>Show", kPadSide, widgets::Tone::Blue);
    widgets::Pulse(face.icon.Self(), 1.15f);
    object.Add<restaurant::PointAdsDancerPoleDancing>().fillAmount = face.fill;
    // Starts hidden; BuildShow hands the pad to the pole as adsSpecial.
    object.SetActive(false);
    return object;
}

Object& BuildSite(Object& show) {
    Object& site = show.AddChild("Site", kStage);
    Place(site, worksite::Outline({4.6f, 4.2f}), {});
    // Marks out the dance floor with the same offset that BuildShow uses for the real one, so the
    // two must change together.
    Place(site, worksite::Outline({4.6f, 3.4f}), kDanceFloor - kStage);
    PlaceSolid(site, trattoria::Parcel({2.6f, 1.0f, 2.2f}, kPurple), {0, 0, -0.3f});
    PlaceSolid(site, worksite::Ladder(), {2.1f, 0, -1.6f}, -15);
    PlaceSolid(site, worksite::Timber(), {-0.6f, 0, 4.0f}, 12);
    PlaceSolid(site, worksite::Crates(), {-1.6f, 0, 5.3f}, -8);
    Place(site, worksite::PaintTins(kPink), {1.3f, 0, 5.0f});
    return site;
}

}  // namespace

restaurant::SpendPoint& BuildShow(Object& area) {
    Object& object = area.AddChild("Pole");
    auto& pole = object.Add<restaurant::PoleCtrl>();
    Object& opened = object.AddChild("Stage", kStage);
    auto& lights = ShowLights::Build(opened, pole);

    Place(opened, circus::Stage(lights.footlights), {});
    engine::AddRoundSolid(opened, circus::kStageRadius);
    // Brings the showroom's back line into the stage's frame and stands the backdrop 0.35 in front
    // of it.
    Place(opened, circus::Backdrop(kBackdropWidth), {0, 0, kShowroom.min.y - kStage.z + 0.35f});
    for (float side : kSides) PlaceSolid(opened, circus::Loudspeaker(), {side * 2.6f, 0, 0.6f}, -side * 15);
    // Comes before the audience places, as those for cheering need the acrobat to face.
    Object& acrobat = opened.AddChild("Acrobat", {0, circus::kStageHeight, 0});
    pole.animatorDancer = acrobatics::BuildAcrobat(acrobat, pole.timeToDance).animator;

    // The places become children of the dance floor itself, so they move along with it.
    AddAudiencePlaces(Place(opened, circus::DanceFloor(6, 4, 0.9f, lights.tiles), kDanceFloor - kStage), acrobat);
    AddCashPile(opened, kShowCash - kStage, 3, 2);
    pole.adsSpecial = BuildAdPad(opened);

    // Beside the ad pad's place, or the buyer would be standing on that at once.
    auto& pad = AddPad(object, kShowPad - Vec3(0, 0, 2.0f), PictureOf(cast::Acrobat()), pole, opened);
    pad.objLock = {BuildSite(object)};
    return pad;
}

}  // namespace content::restaurantscene
