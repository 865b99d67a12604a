#pragma once

#include "engine/render/Particles.h"

/// The resort's water, steam and mess in the air. All of them play for as long as they are shown.
namespace content::resort::sprays {

/// Thrown along the object's up at `speed`, and falling for `seconds`.
engine::ParticleStyle Water(float speed, float seconds);
engine::ParticleStyle Leak();
engine::ParticleStyle MudBubbles();
engine::ParticleStyle Steam();
/// The wisp over a stove that is ready.
engine::ParticleStyle Heat();
engine::ParticleStyle FlyingClothes();
engine::ParticleStyle CameraFlashes();
engine::ParticleStyle Notes();
engine::ParticleStyle Wake();

}  // namespace content::resort::sprays
