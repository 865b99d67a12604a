#pragma once

#include <string_view>

#include "content/art/widgets/Icons.h"
#include "content/scenes/shared/PricedFace.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace hotel {
class BuyPoint;
class Upgrade;
}  // namespace hotel

/// The hotel's floor pads, each with its trigger and its face.
namespace content::hotelscene {

/// Returns the label that says, while the pad is locked, what it waits for.
engine::Text& FurnishBuyPad(hotel::BuyPoint& pad, engine::Sprite icon, float side = kPadSide);
/// Returns the pad's face.
engine::Object& FurnishUpgradePad(hotel::Upgrade& pad, engine::Sprite icon, float side = kPadSide);

/// A pad that sells `thing`, which stays hidden until then.
template <class Kind>
Kind& AddBuyPad(engine::Object& parent, engine::Vec3 position, engine::Sprite icon, engine::Object& thing,
                std::string_view lockedHint = {}) {
    Kind& pad = parent.AddChild("BuyPoint", position).Add<Kind>();
    FurnishBuyPad(pad, std::move(icon)).Set(lockedHint);
    pad.objToUnlock = {thing};
    return pad;
}

/// A pad of a kind that steps aside while its upgrade is shown.
template <class Kind>
void AddOfferedUpgradePad(engine::Object& parent, engine::Vec3 position, engine::Sprite icon) {
    Kind& pad = parent.AddChild("UpgradePoint", position).Add<Kind>();
    pad.face = FurnishUpgradePad(pad, std::move(icon));
}

}  // namespace content::hotelscene
