/*
 * Turns plain objects into the pool's floor pads, giving each its tag, its face and the links its
 * controller needs to show progress. AddBuyPoint only makes the pad and ties it to its owner; the
 * price and face come from FurnishPad, which has to follow.
 */
#include "content/scenes/pool/Pads.h"

#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"

namespace content::poolscene {
using namespace widgets;

PadFace FurnishPad(pool::Pad& pad, Sprite icon, float side, Tone tone) {
    pad.Self().tag = tags::kBuyPoint;
    const PricedFace face = AddPricedFace(pad.Self(), std::move(icon), nullptr, side, tone);
    pad.purchaseAmountText = face.amount;
    pad.fill = face.parts.fill;
    return face.parts;
}

PadFace FurnishUpgradePad(pool::Pad& pad, Sprite icon) {
    const PadFace face = FurnishPad(pad, std::move(icon), 1.45f, Tone::Blue);
    pad.Self().tag = tags::kUpgrade;
    Bob(AddIcon(*face.icon.Self().Parent(), At(60, 22, 62, 62), icons::Upgrade()).Self(), {0, 10});
    return face;
}

void FurnishAdPad(Object& pad, Sprite icon) {
    // A quarter metre smaller than the face on each side, so touching the pad's rim does not set
    // it off.
    engine::AddTrigger(pad, {kPadSide - 0.5f, 1, kPadSide - 0.5f});
    pad.Add<pool::AdPad>().fillAmount = AddPadFace(pad, std::move(icon), "<ad>Free", kPadSide, Tone::Orange).fill;
}

pool::BuyPointController& AddBuyPoint(pool::Lockable& owner, Vec3 position, Object& opened) {
    opened.SetActive(false);
    owner.opened = opened;
    owner.buyPoint = owner.Self().AddChild("BuyPoint", position).Add<pool::BuyPointController>();
    return *owner.buyPoint;
}

Object& PlaceSite(Object& parent, Vec2 size, Color color) {
    const Vec3 back{0, 0, 0.45f - size.y / 2};
    ModelBuilder site;
    site.Quad({0, 0.005f, 0}, size, Surface::Tiles(color.Lighter(0.6f), color.Lighter(0.8f), 0.6f));
    site.Add(worksite::Outline(size));
    site.Add(worksite::Crates(), back + Vec3(size.x / 2 - 0.65f, 0, 0), 0, 0.8f);
    site.Add(worksite::PaintTins(color), back + Vec3(0.45f - size.x / 2, 0, 0));
    if (size.y > 2.5f) site.Add(worksite::Timber(), {-0.5f, 0, -0.2f}, 12, 0.8f);
    return content::Place(parent, site.Build(), {});
}

}  // namespace content::poolscene
