#pragma once

#include "content/scenes/shared/PricedFace.h"
#include "pool/pads/Pad.h"
#include "pool/pads/PadOwners.h"

/// The pool's floor pads, each with its trigger and its face.
namespace content::poolscene {

/// Gives a pad a price that fills as it is paid. The face's caption is free to use.
widgets::PadFace FurnishPad(pool::Pad& pad, engine::Sprite icon, float side = kPadSide,
                            widgets::Tone tone = widgets::Tone::Green);
/// The same, for one that upgrades what is there already.
widgets::PadFace FurnishUpgradePad(pool::Pad& pad, engine::Sprite icon);
/// Makes the object a pad that asks for an ad.
void FurnishAdPad(engine::Object& pad, engine::Sprite icon);

/// Puts a pad below `owner` that sells `opened`, which stays hidden until then.
pool::BuyPointController& AddBuyPoint(pool::Lockable& owner, Vec3 position, engine::Object& opened);

/// An owner of that kind with a priced pad: `Sell<pool::BuyPointRCC>(parent, position, hut, icon, id)`.
template <class Owner, class... Id>
Owner& Sell(engine::Object& parent, Vec3 position, engine::Object& opened, engine::Sprite icon, Id... id) {
    Owner& owner = parent.AddChild("Sale", position).Add<Owner>(id...);
    FurnishPad(AddBuyPoint(owner, {}, opened), std::move(icon));
    return owner;
}

/// The owners of the pads that sell one kind of facility, by its id. Id 0 is open from the start, and has none.
using Sales = std::vector<engine::Ref<pool::PadOwner>>;

/// What stands in for a facility that is for sale: its outline on the floor, and the builders' things.
engine::Object& PlaceSite(engine::Object& parent, Vec2 size, Color color);

}  // namespace content::poolscene
