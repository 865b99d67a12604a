#include "content/scenes/hotel/Pads.h"

#include "content/art/characters/Head.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Readout.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "hotel/pads/BuyPoint.h"
#include "hotel/pads/Upgrade.h"

namespace content::hotelscene {
using namespace widgets;
using engine::Ref;

namespace {

/// How far inside its edge a pad begins to count: brushing a corner with the shoulder is not standing on it.
constexpr float kTriggerInset = 0.22f;

struct PricedFace {
    PadFace parts;
    /// The cash sign and the amount.
    Object& priceRow;
};

PricedFace AddPricedFace(hotel::Pad& pad, Sprite icon, float side, Tone tone) {
    Object& object = pad.Self();
    const float reach = side - 2 * kTriggerInset;
    engine::AddTrigger(object, {reach, 1, reach});

    const PadFace face = AddPadFace(object, std::move(icon), "", side, tone);
    face.icon.Self().SetLocalScale(1.15f);
    Object& row = AddGroup(*face.price.Self().Parent(), "PriceRow");
    AddIcon(row, At(-58, -52, 54, 54), icons::Cash());
    pad.moneyAmountText = AddLabel(row, At(26, -52, 112, 60), "", 52);

    // The fill measures against the highest price seen since the last one was paid.
    object.Add<Readout>([pad = Ref<hotel::Pad>(pad), fill = Ref<Image>(face.fill), full = 0, last = 0]() mutable {
        const int left = pad->PurchaseAmount();
        if (left > last) full = left;
        last = left;
        fill->fillAmount = full > 0 ? 1 - float(left) / float(full) : 0;
    });
    return {face, row};
}

}  // namespace

Sprite PictureOf(const Model& thing) { return Sprite::Thumbnail(thing, 30, 28); }

Sprite PictureOf(const Look& person) { return Sprite::Thumbnail(HeadModel(person, Expression::Awake), 12, 8); }

Text& FurnishBuyPad(hotel::BuyPoint& pad, Sprite icon, float side) {
    pad.Self().tag = tags::kBuyPoint;
    const PricedFace face = AddPricedFace(pad, std::move(icon), side, Tone::Green);
    Object& lock = AddGroup(*face.priceRow.Parent(), "Lock");
    lock.SetActive(false);
    pad.openFace = {face.priceRow};
    pad.lockedFace = {lock};
    AddIcon(lock, At(52, 44, 66, 66), icons::Lock());
    return AddLabel(lock, At(0, -52, 168, 60), "", 48);
}

Object& FurnishUpgradePad(hotel::Upgrade& pad, Sprite icon, float side) {
    pad.Self().tag = tags::kUpgrade;
    const PricedFace face = AddPricedFace(pad, std::move(icon), side, Tone::Blue);
    Object& ground = *face.priceRow.Parent();
    Bob(AddIcon(ground, At(56, 22, 62, 62), icons::Upgrade()).Self(), {0, 10});
    for (float x : {-50.0f, 0.0f, 50.0f})
        pad.stars.push_back(AddIcon(ground, Top(x, -4, 52, 52), icons::Star()).Self());
    return face.parts.root;
}

}  // namespace content::hotelscene
