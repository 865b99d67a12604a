#pragma once

#include "content/art/Modelling.h"
#include "engine/ui/Sprite.h"

/// Loungers for two, their heads toward -z. A model's number is what the saves and the price tables know it by.
namespace content::resort {

inline constexpr int kSunbedModels = 7;
inline constexpr Vec2 kSunbedSize{2.0f, 1.7f};
/// Under the hips of the guest on the +x side.
inline constexpr Vec3 kSunbedHips{0.47f, 0.34f, 0.2f};

Model Sunbed(int model);
/// The pole and the table round it.
Model ParasolStand(int model);
inline constexpr float kParasolHeight = 1.95f;
/// Hangs from its tip, so that it folds when it is narrowed.
Model ParasolCanopy(int model);
/// Lie on one half of any model, about that half's middle.
Model SpreadTowel();
Model UsedTowel();

/// For the panel on which the player picks one.
engine::Sprite SunbedPicture(int model);

}  // namespace content::resort
