/*
 * Builds the small pieces that the facility builders put together: waiting points, piles to
 * collect, cleaning spots, supply spots, sprays and signs. Each function adds children or
 * components to the object it is given and hands back what the caller still has to wire up. Both
 * kinds of pile go through `Stack` for their trigger and slots, and the cleaning dial and the wish
 * bubble both go through `KeptWhole`. Nothing is held here between calls except the two templates
 * that the piles spawn from.
 */
#include "content/scenes/pool/Places.h"

#include "content/art/hotel/Housekeeping.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Bills.h"
#include "content/scenes/shared/KeepsInView.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Rect.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Indicator.h"

namespace content::poolscene {
using engine::ModelRenderer;
using engine::Object;

namespace {

constexpr float kShoulderToShoulder = 0.86f;

/// Layer upon layer of `columns` by `rows` places, `pitch` apart.
void Stack(pool::Pile& pile, glm::ivec3 count, Vec3 pitch) {
    // The height is left at 0 so that the slots are centred on the pile along x and z but rise
    // from its floor. The gem pile, 1 by 3 by 2 at 0.55, gets x 0, z -0.275 and 0.275, and heights
    // 0.275, 0.825 and 1.375.
    const Vec3 extent = pitch * Vec3(count.x, 0, count.z);
    engine::AddTrigger(pile.Self(), extent + Vec3(0.5f, 1, 0.5f));
    // The slots are listed column by column, then row by row, then layer by layer, so the bottom
    // layer comes first in the list.
    pile.slots.clear();
    for (int layer = 0; layer < count.y; ++layer) {
        for (int row = 0; row < count.z; ++row) {
            for (int column = 0; column < count.x; ++column)
                pile.slots.push_back(pitch * (Vec3(column, layer, row) + 0.5f) - extent / 2.0f);
        }
    }
}

}  // namespace

pool::Points AddPoints(Object& parent, std::span<const Vec3> places, float yaw) {
    pool::Points points;
    for (const Vec3& place : places)
        points.emplace_back(parent.AddChild("Point", place, yaw).Add<pool::PointController>());
    return points;
}

pool::Points AddCouplePoints(Object& parent, std::span<const Vec3> places, float yaw) {
    const pool::Points points = AddPoints(parent, places, yaw);
    for (const auto& point : points) {
        // The two places are children of the point, so they turn with its `yaw` and stay shoulder
        // to shoulder, 0.43 either side of it.
        for (float side : kSides) point->Self().AddChild("Place", {side * kShoulderToShoulder / 2, 0, 0});
    }
    return points;
}

pool::MoneyManager& AddCashPile(Object& parent, Vec3 position, int columns, int rows) {
    // Made on the first call and shared by every cash pile after that.
    static const engine::Template bill{"Bill", ShowBill};
    auto& pile = parent.AddChild("Cash", position).Add<pool::MoneyManager>();
    pile.prefab = bill;
    Stack(pile, {columns, 6, rows}, kWadSize);
    return pile;
}

void AddGemPile(Object& parent, Vec3 position) {
    static const engine::Template gem{"Gem", [](Object& object) {
                                          ModelBuilder large;
                                          large.Add(valuables::Gem(), {}, Vec3(-25, 0, 0), Vec3(1.2f));
                                          object.Add<ModelRenderer>(large.Build()).Moving();
                                      }};
    auto& pile = parent.AddChild("Gems", position).Add<pool::GemManager>();
    pile.prefab = gem;
    Stack(pile, {1, 3, 2}, Vec3(0.55f));
}

// The dial hangs under the spot, not under the facility, hence `dial - position`. For a sunbed,
// {0, 1.5, -0.2} less {0, 0, 1.55} gives {0, 1.5, -1.75} from the spot. The subtraction holds
// because the spot is added without a turn. The dial and the floor ring are handed over together
// as the indicator's signs.
void AddIndicator(Object& facility, Vec3 position, std::string_view emoji, Vec3 dial) {
    Object& spot = facility.AddChild("Indicator", position);
    engine::AddRoundTrigger(spot, 0.6f);
    const auto timer = widgets::AddFloatingDial(spot, "Timer", dial - position, icons::Emoji(emoji), 0.9f);
    KeptWhole(timer.root);
    auto& indicator = spot.Add<pool::Indicator>();
    indicator.signs = {timer.root, PlaceChanging(spot, housekeeping::FloorRing(0.55f, palette::kWhite))};
    indicator.fill = timer.fill;
}

Object& AddSupplySpot(Object& spot, engine::Sprite supply) {
    engine::AddRoundTrigger(spot, 0.55f);
    const widgets::Dial mark = widgets::AddFloorSpot(spot, {}, std::move(supply));
    mark.icon.Self().SetLocalScale(1.45f);
    return mark.root;
}

Object& PlaceChanging(Object& parent, Model model, Vec3 position) {
    return Place(parent, std::move(model), position).Require<ModelRenderer>().Moving().Self();
}

Object& AddSpray(Object& parent, engine::ParticleStyle style, Vec3 position, Vec3 tilt) {
    Object& spray = parent.AddChild("Spray", position);
    spray.SetLocalEuler(tilt);
    return spray.Add<engine::Particles>(std::move(style)).Self();
}

// The sign must already have its children: the first of them has to carry the `Rect` that is kept
// in view.
Object& KeptWhole(Object& sign) {
    // The canvas holds what is drawn in its middle.
    sign.Add<KeepsInView>().shown = sign.Children().front()->Require<engine::Rect>();
    return sign;
}

Object& AddWish(Object& parent, std::string name, Vec3 position, engine::Sprite icon, float side) {
    return KeptWhole(widgets::AddIconBubble(parent, std::move(name), position, std::move(icon), side).root);
}

}  // namespace content::poolscene
