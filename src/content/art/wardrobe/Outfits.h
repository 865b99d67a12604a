#pragma once

#include <string_view>

#include "content/art/characters/Look.h"
#include "meta/outfits/SkinCosplayManager.h"

/// The characters that the player may be, and the four items of each kind that each of them owns.
namespace content::wardrobe {

std::string_view CharacterName(int character);
/// The first character, with the first item of each kind, is the bellhop.
Look OutfitLook(const meta::Outfit& outfit);
/// An item on its own, for its button.
Model ItemModel(int character, meta::CosplayType kind, int id);

}  // namespace content::wardrobe
