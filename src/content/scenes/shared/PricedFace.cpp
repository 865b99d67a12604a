/*
 * Builds the face of a pad that is paid for: a trigger to stand on, a picture, and a row with the
 * cash sign and the amount. When given a source for the remaining price, it also adds a Readout
 * that works out the fill anew on each late update.
 */
#include "content/scenes/shared/PricedFace.h"

#include "content/art/characters/Head.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/shared/Readout.h"
#include "engine/physics/Collider.h"

namespace content {
using namespace widgets;

Sprite PictureOf(const Model& thing) { return Sprite::Thumbnail(thing, 30, 28); }

Sprite PictureOf(const Look& person) { return Sprite::Thumbnail(HeadModel(person, Expression::Awake), 12, 8); }

PricedFace AddPricedFace(Object& pad, Sprite icon, std::function<int()> priceLeft, float side, Tone tone) {
    // Brushing a corner with the shoulder is not standing on it.
    constexpr float kTriggerInset = 0.22f;
    // The inset comes off both sides: a pad of 1.6 gets a trigger of 1.16.
    const float reach = side - 2 * kTriggerInset;
    engine::AddTrigger(pad, {reach, 1, reach});

    // The face's own price text stays empty, as the row added below, with its icon and amount,
    // takes its place.
    const PadFace face = AddPadFace(pad, std::move(icon), "", side, tone);
    face.icon.Self().SetLocalScale(1.15f);
    Object& row = AddGroup(*face.price.Self().Parent(), "PriceRow");
    AddIcon(row, At(-58, -52, 54, 54), icons::Cash());
    const PricedFace priced{face, row, AddLabel(row, At(26, -52, 112, 60), "", 52)};
    if (!priceLeft) return priced;

    // The fill measures against the highest price seen since the last one was paid.
    pad.Add<Readout>(
        [priceLeft = std::move(priceLeft), fill = engine::Ref<Image>(face.fill), full = 0, last = 0]() mutable {
            // Prices of 20, 15, 0 and then 30 give fills of 0, 0.25, 1 and 0 again: a rise counts
            // as a new full price. While `full` is still 0 the fill stays at 0, which avoids a
            // division by zero.
            const int left = priceLeft();
            if (left > last) full = left;
            last = left;
            fill->fillAmount = full > 0 ? 1 - float(left) / float(full) : 0;
        });
    return priced;
}

}  // namespace content
