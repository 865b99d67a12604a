#pragma once

#include "content/art/Modelling.h"

/// The pieces that give each wing of the hotel its character. Each stands on y = 0 about its middle and faces +z.
namespace content::showpieces {

// For lounges: about 2 across.
Model Piano();
Model Lighthouse();
Model BlossomCourt();
Model Pyramid();
Model Cupcake();
Model Snowman();
Model Volcano();
Model Rocket();
Model Crown();

// For halls: about 0.6 across.
Model Buoy();
Model Lollipop();
Model SnowyFir();
Model PlanetLamp();
Model Trophy();

}  // namespace content::showpieces
