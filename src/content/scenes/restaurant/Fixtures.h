#pragma once

#include "content/scenes/shared/PricedFace.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/pads/Unlockable.h"

/// What recurs all over the restaurant: pads, piles, circles to stand in, order bubbles.
namespace content::restaurantscene {

void FurnishPad(restaurant::SpendPoint& pad, engine::Sprite icon);

/// The pad that sells `goods` and reveals `shown`. Both start hidden.
template <class Pad = restaurant::SpendPoint>
Pad& AddPad(engine::Object& parent, Vec3 position, engine::Sprite icon, restaurant::Unlockable& goods,
            engine::Object& shown) {
    Pad& pad = parent.AddChild("BuyPoint", position).Add<Pad>();
    FurnishPad(pad, std::move(icon));
    pad.objOpen = {shown};
    goods.buyPoint = pad;
    shown.SetActive(false);
    return pad;
}

/// A pile of so many stacks along x and along z.
restaurant::MoneyCollector& AddCashPile(engine::Object& parent, Vec3 position, int columns, int rows);
engine::Template Bill();

/// A ring on the floor with a picture in it, and a trigger as high as a carried tower.
engine::Object& AddCircle(engine::Object& parent, std::string name, Vec3 position, engine::Sprite icon);

/// A hidden order whose bubble points at `tip`. The caller gives it a trigger.
restaurant::MenuOrderCtrl& AddOrder(engine::Object& parent, Vec3 tip);

/// A dial that shows only while its animator runs, fills in `seconds` and then fires `event`.
engine::Animator& AddTimer(engine::Object& parent, Vec3 position, engine::Sprite icon, float seconds,
                           std::string event);

/// Shows `standIn` for as long as `real` is hidden.
void StandIn(engine::Object& standIn, engine::Object& real);

}  // namespace content::restaurantscene
