#pragma once

#include "content/art/Modelling.h"

/// Mud baths, saunas and the pipes that feed them. Each piece stands on y = 0 about its middle and faces +z.
namespace content::resort {

inline constexpr float kTubRadius = 0.9f;
inline constexpr float kMudLevel = 0.42f;
/// With clear water in it, and a tap at the back that ends at `kTubSpout`.
Model MudTub(Color trim);
inline constexpr Vec3 kTubSpout{0, 0.92f, -0.45f};
/// These two are about the middle of the tub.
Model MudFilling();
Model MudSplatter();

inline constexpr Vec2 kSaunaSize{3.5f, 3.0f};
inline constexpr float kSaunaDoorWidth = 1.4f;
inline constexpr float kSaunaBenchZ = -0.85f;
inline constexpr Vec3 kSaunaStove{-1.2f, 0, 0.75f};
/// Cut away: its floor, walls, benches and cold stove.
Model Sauna(Color trim);
/// About the stove's place.
Model HotStones();
Model Ashes();
/// What is carried to a stove: a pail of stones, about its base.
Model StonePail();
inline constexpr float kBenchWidth = 1.6f;
Model WaitingBench(Color cushion);

Model StoneLantern();
Model Firewood();

/// A pump with its pipework, whose joint is at `kPipeJoint` and whose outlet is at `kPipeOutlet`.
Model Pump(Color color);
inline constexpr Vec3 kPipeJoint{-0.1f, 1.05f, 0};
inline constexpr Vec3 kPipeOutlet{-0.72f, 0.5f, 0.2f};
/// Faces z.
Model ValveWheel();
Model Sludge();

}  // namespace content::resort
