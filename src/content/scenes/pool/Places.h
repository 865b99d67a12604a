#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content/art/Modelling.h"
#include "engine/render/Particles.h"
#include "engine/ui/Sprite.h"
#include "pool/Forward.h"

/// The small parts that most facilities have: places to wait, to clean and to pay.
namespace content::poolscene {

/// Points for one each, turned by `yaw`.
pool::Points AddPoints(engine::Object& parent, std::span<const Vec3> places, float yaw = 0);
/// Points for a couple each, side by side.
pool::Points AddCouplePoints(engine::Object& parent, std::span<const Vec3> places, float yaw = 0);

/// So many stacks along x and along z.
pool::MoneyManager& AddCashPile(engine::Object& parent, Vec3 position, int columns, int rows);
void AddGemPile(engine::Object& parent, Vec3 position);

/// The spot where `facility` is cleaned. Its dial hangs at `dial`; both places are in the facility's space.
void AddIndicator(engine::Object& facility, Vec3 position, std::string_view emoji, Vec3 dial);

/// Makes the object a place where `supply` is fetched or delivered. Returns its mark on the floor.
engine::Object& AddSupplySpot(engine::Object& spot, engine::Sprite supply);

/// Makes a sign that hangs in the air, a bubble or a dial, slide along the screen to stay whole and clear of the side
/// buttons. Returns it.
engine::Object& KeptWhole(engine::Object& sign);
/// A wish in a speech bubble that hangs at `position`, kept whole. Returns its root.
engine::Object& AddWish(engine::Object& parent, std::string name, Vec3 position, engine::Sprite icon,
                        float side = 0.9f);

/// A model that is shown and hidden too often for its shadow to be kept.
engine::Object& PlaceChanging(engine::Object& parent, Model model, Vec3 position = {});
engine::Object& AddSpray(engine::Object& parent, engine::ParticleStyle style, Vec3 position, Vec3 tilt = {});

}  // namespace content::poolscene
