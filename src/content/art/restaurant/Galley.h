#pragma once

#include "content/art/Modelling.h"

/// The open kitchen. Each piece stands on y = 0 about its middle and faces +z.
namespace content::galley {

inline constexpr float kCounterHeight = 0.7f;

/// A stretch of the counter over which dishes are handed out: 0.9 deep, its front in `color`.
Model Pass(float width, Color color);
/// 2.4 wide under its hood, with a pot at `kPotOnRange`.
Model Range();
inline constexpr Vec3 kPotOnRange{0.6f, 1.1f, 0.1f};
/// 1.9 across.
Model PizzaOven();
/// Cupboards and a sink, with shelves above; 0.8 deep.
Model Worktop(float width);
/// An island with a chopping board and vegetables, 2.2 by 0.8.
Model PrepTable();
/// A crate heaped with something round.
Model Produce(Color color);
/// 1.1 wide and 0.8 deep.
Model Fridge();
/// For a cook's hand.
Model Ladle();

}  // namespace content::galley
