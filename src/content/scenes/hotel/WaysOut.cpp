#include "content/art/hotel/Pickups.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/shared/Readout.h"
#include "engine/physics/Collider.h"
#include "hotel/lobby/ItemPicker.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;
using engine::Ref;

namespace {

void BuildCasinoPad(Object& opened) {
    Object& object = opened.AddChild("Casino", kCasinoPad);
    engine::AddTrigger(object, {1.1f, 1, 1.1f});
    const auto face = widgets::AddPadFace(object, icons::Emoji("🎰"), "Play", kPadSide, widgets::Tone::Purple);

    auto& pad = object.Add<hotel::BuyPointPlayCasino>();
    pad.fillAmount = object.AddChild("Marker");
    pad.point2 = engine::kUp;
    object.Add<Readout>([marker = pad.fillAmount, fill = Ref<engine::Image>(face.fill)] {
        fill->fillAmount = marker->LocalPosition().y;
    });
}

}  // namespace

WaysOut BuildWaysOut(Object& root) {
    Object& hall = root.AddChild("WaysOut");
    for (float side : kSides) {
        PlaceSolid(hall, pickups::SlotMachine(side < 0 ? palette::kPurple : palette::kRed),
                   kCasinoPad + Vec3(side * 0.55f, 0, -1.4f));
    }

    Object& closed = hall.AddChild("Closed");
    for (const Vec3& place : {kLift, kMapPad, kCasinoPad}) Place(closed, worksite::Outline(Vec2(kPadSide)), place);
    PlaceSolid(closed, worksite::Crates(), kLift);
    PlaceSolid(closed, worksite::Ladder(), kMapPad, 20);
    Place(closed, worksite::TrafficCone(), kCasinoPad);

    Object& opened = hall.AddChild("Opened");
    BuildCasinoPad(opened);
    return {opened, closed};
}

}  // namespace content::hotelscene
