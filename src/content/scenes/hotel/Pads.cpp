/*
 * Furnishes the faces of the hotel's floor pads. Both kinds go through AddFace, which shows the
 * price and ties it to the pad; a buy pad then gets a second, locked face, and an upgrade pad gets
 * stars.
 */
#include "content/scenes/hotel/Pads.h"

#include "content/art/widgets/Widgets.h"
#include "foundation/core/Tags.h"
#include "hotel/pads/BuyPoint.h"
#include "hotel/pads/Upgrade.h"

namespace content::hotelscene {
using namespace widgets;
using engine::Ref;

namespace {

PricedFace AddFace(hotel::Pad& pad, Sprite icon, float side, Tone tone) {
    // The amount is asked of the pad whenever the callable runs, so the face can follow payments
    // instead of keeping the price of this moment.
    const auto priceLeft = [pad = Ref<hotel::Pad>(pad)] { return pad->PurchaseAmount(); };
    const PricedFace face = AddPricedFace(pad.Self(), std::move(icon), priceLeft, side, tone);
    pad.moneyAmountText = face.amount;
    return face;
}

}  // namespace

Text& FurnishBuyPad(hotel::BuyPoint& pad, Sprite icon, float side) {
    pad.Self().tag = tags::kBuyPoint;
    const PricedFace face = AddFace(pad, std::move(icon), side, Tone::Green);
    Object& lock = AddGroup(*face.priceRow.Parent(), "Lock");
    // The lock group hangs beside the price row, under the same parent, and starts hidden, so the
    // pad begins with its open face.
    lock.SetActive(false);
    pad.openFace = {face.priceRow};
    pad.lockedFace = {lock};
    AddIcon(lock, At(52, 44, 66, 66), icons::Lock());
    return AddLabel(lock, At(0, -52, 168, 60), "", 48);
}

Object& FurnishUpgradePad(hotel::Upgrade& pad, Sprite icon, float side) {
    pad.Self().tag = tags::kUpgrade;
    const PricedFace face = AddFace(pad, std::move(icon), side, Tone::Blue);
    Object& ground = *face.priceRow.Parent();
    Bob(AddIcon(ground, At(56, 22, 62, 62), icons::Upgrade()).Self(), {0, 10});
    // The stars are pushed from left to right, so stars[0] is the leftmost.
    for (float x : {-50.0f, 0.0f, 50.0f})
        pad.stars.push_back(AddIcon(ground, Top(x, -4, 52, 52), icons::Star()).Self());
    return face.parts.root;
}

}  // namespace content::hotelscene
