#pragma once

#include "content/art/Modelling.h"

namespace engine {
class Object;
}

/// The look of every effect. Each function furnishes an empty object with particles that play whenever it is shown, so
/// it can be handed straight to a `Template`. The object's own `Particles` lasts longest; children add flourishes.
namespace content::effects {

// These play until they are hidden.
void Hearts(engine::Object& effect);
void Sleep(engine::Object& effect);
/// Drops and foam round a swimmer. It stands upright when the object is at euler (-90, 0, 180).
void Splash(engine::Object& effect);

/// Flutters down from a box of twice this size.
void ConfettiRain(engine::Object& effect, Vec3 area);

// These play once.
/// A spot has been cleaned.
void Sparkle(engine::Object& effect);
/// A whole room has been cleaned.
void Stars(engine::Object& effect);
/// Something was unlocked or upgraded.
void UpgradeBurst(engine::Object& effect);
/// Rises round a character who gets a new look.
void UpgradeAura(engine::Object& effect);
void Confetti(engine::Object& effect);

/// One metre across and facing z, for signs as well.
Model HeartModel(Color color = palette::kPink);

}  // namespace content::effects
