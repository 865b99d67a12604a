#pragma once

#include "content/art/Modelling.h"

/// What makes the resort a holiday. Each piece stands on y = 0 about its middle and faces +z, unless it says otherwise.
namespace content::resort {

/// A parasol's top in panels of two colours, hanging from the origin.
Model Canopy(float radius, Color color, Color trim);
Model Parasol(Color color);
Model Cocktail(Color drink);
/// Lies flat.
Model LifeRing();
/// About its middle, as is the surfboard, which lies along z.
Model BeachBall();
Model Surfboard(Color color);
Model SurfboardRack();
Model BeachTowel(Color color);
Model Sandcastle();
Model Starfish(Color color);
Model Crab();
Model TikiTorch();
/// Low planting in a white tub, along x.
Model Planter(float length, Color flowers);
/// A clump of broad leaves, tall enough to hide a thief.
Model Fern(Color flowers);
/// Pennants between two poles, along x.
Model Bunting(float length);
/// Big enough to hide whoever stands in the middle. It is open at both ends.
Model Tent();

/// Along z, with rope rails.
Model Jetty(float width, float length);
/// Afloat with its bow toward +x. The cabin hides whoever stands in the middle; its door faces -z.
Model Ferry(Color color);
Model SailingBoat(Color sail);

}  // namespace content::resort
