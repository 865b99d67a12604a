#pragma once

#include "content/art/Modelling.h"

/// Plants and what stands outdoors, each on y = 0 about its own middle. Long things run along x.
namespace content::garden {

enum class PlantStyle { Leafy, Palm, Topiary, Cactus };
/// About 0.6 across the pot.
Model PottedPlant(PlantStyle style = PlantStyle::Leafy, Color pot = palette::kTerracotta);

enum class TreeStyle { Round, Blossom, Fruit, Pine, Palm };
/// About 3 high and 2 across.
Model Tree(TreeStyle style = TreeStyle::Round);
Model Bush(Color flowers = palette::kWhite);
Model Hedge(float length);
Model FlowerBed(Vec2 size, Color flowers = palette::kPink);
/// A few wild flowers and blades, to scatter over a lawn.
Model Tuft(Color flowers);
Model Rock();

Model Fence(float length, Color color = palette::kWhite);
Model StreetLamp();
/// 2.6 across.
Model Fountain();

}  // namespace content::garden
