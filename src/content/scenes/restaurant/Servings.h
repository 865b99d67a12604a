#pragma once

#include <string>
#include <vector>

#include "content/art/characters/CharacterRig.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

/// The menu's items as objects and pictures.
namespace content::restaurantscene {

engine::Sprite PictureOfServing(std::string_view name);
/// The name of a beer's tower, and of the carried one that refills it.
std::string TowerName(std::string_view nameBeer);

/// One for each beer and dish, as it stands on a table.
std::vector<engine::Template> TableServings();
/// Gives a carrier its stack, with plates and everything that can go on them.
void AddHands(CharacterRig& carrier);
/// Puts a hidden glass of each beer in the right hand.
std::vector<engine::Ref<engine::Object>> AddDrinks(CharacterRig& guest);

}  // namespace content::restaurantscene
