#pragma once

#include "content/art/characters/Look.h"

namespace content::wardrobe {

/// The look of a skin from 1 up, in the order of "meta/skins.json". Throws for any other id.
const Look& Costume(int idSkin);

}  // namespace content::wardrobe
