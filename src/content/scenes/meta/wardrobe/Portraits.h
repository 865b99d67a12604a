#pragma once

#include <functional>

#include "content/art/characters/Look.h"
#include "content/art/widgets/Theme.h"

namespace engine {
class Image;
}

/// How each skin is pictured.
namespace content::metascene {

/// What the avatar looks like in a skin. Skin 0 is the chosen character in its outfit.
Look SkinLook(int idSkin);
engine::Sprite Portrait(const Look& look);
engine::Sprite SkinPortrait(int idSkin);
/// Has the image take that skin's portrait anew whenever it is shown.
void KeepPortrait(engine::Image& image, std::function<int()> idSkin);
/// The colour of a skin's card, which says how rare it is.
widgets::Tone RarityTone(int idSkin);

}  // namespace content::metascene
