#pragma once

#include "content/art/characters/CharacterRig.h"
#include "engine/physics/Collider.h"

namespace content {

/// Makes the object a person whom triggers know by `tag`. The rig is on its child "Body".
inline CharacterRig& Embody(engine::Object& object, const char* tag, const Look& look, controllers::Shared animations) {
    object.tag = tag;
    engine::AddRoundTrigger(object, 0.3f);
    return CharacterRig::Build(object.AddChild("Body"), look, std::move(animations));
}

}  // namespace content
