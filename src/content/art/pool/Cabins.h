#pragma once

#include "content/art/Modelling.h"

/// The resort's counters, huts and stalls. Each stands on y = 0 about its middle and faces +z.
namespace content::resort {

inline constexpr float kCounterHeight = 0.72f;
/// Of bamboo, 1.0 deep, with nothing on it.
Model Counter(float width, Color top);
Model FrontDesk(float width);
Model Bell();
Model CashRegister();

inline constexpr Vec2 kHutSize{2.7f, 1.5f};
inline constexpr float kHutHeight = 1.5f;
/// Two cubicles, open at the front and above.
Model ChangingHut(Color color);
/// Covers one cubicle, about the middle of its eaves.
Model CubicleRoof(Color color);
/// Hangs from the origin and reaches toward +x.
Model Curtain(float width, Color color);

/// About its base.
Model RolledTowel();
inline constexpr float kTowelHeight = 0.26f;
inline constexpr Vec2 kStallSize{2.2f, 0.8f};
inline constexpr float kStallTop = 0.5f;
/// An empty low counter under an awning.
Model Stall(Color color);
Model TowelStore();
Model StoneStore();
Model Bin();

inline constexpr Vec2 kStageSize{6.0f, 2.8f};
inline constexpr float kStageHeight = 0.4f;
Model Stage();
Model DiscoDesk();
Model Loudspeaker();

/// The shelves and the thatch behind a bar's counter.
Model BackBar(float width);
/// A table for two under a parasol; its chairs are at x = -0.85 and 0.85.
Model DiningSet(Color color);
Model VendingMachine(Color color);
Model SodaShelf();

}  // namespace content::resort
