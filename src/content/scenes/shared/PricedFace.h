#pragma once

#include <functional>

#include "content/art/characters/Look.h"
#include "content/art/widgets/WorldSigns.h"

/// Pads as every mode shows them.
namespace content {

inline constexpr float kPadSide = 1.6f;

/// Pictures for pads: of a thing, and of the face of a member of staff.
engine::Sprite PictureOf(const Model& thing);
engine::Sprite PictureOf(const Look& person);

struct PricedFace {
    widgets::PadFace parts;
    /// The cash sign and the amount, drawn over whoever stands on the pad.
    engine::Object& priceRow;
    /// For the pad to write its price in.
    engine::Text& amount;
};

/// Gives a pad its trigger and a face that fills as `priceLeft` falls. Without one, the pad sets the fill itself.
PricedFace AddPricedFace(engine::Object& pad, engine::Sprite icon, std::function<int()> priceLeft,
                         float side = kPadSide, widgets::Tone tone = widgets::Tone::Green);

}  // namespace content
