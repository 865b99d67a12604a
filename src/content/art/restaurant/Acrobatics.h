#pragma once

#include "content/art/characters/CharacterRig.h"

namespace content::acrobatics {

/// Makes `object`, which stands at the foot of the pole, the acrobat. Its animator has the bool "isDance" and the float
/// "idDance": 0 is the everyday act, 1 and 2 are shows of `showSeconds` that fire "StopSpecialSound" at the last bow.
CharacterRig& BuildAcrobat(engine::Object& object, float showSeconds);

}  // namespace content::acrobatics
