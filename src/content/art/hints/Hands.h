#pragma once

#include "content/art/widgets/Labels.h"

/// Hands that show the player what to do with a finger. None of them takes the pointer.
namespace content::hints {

/// Drags by `stroke` through the middle of `place`, over and over.
engine::Object& AddDraggingHand(engine::Object& parent, std::string name, const engine::Place& place,
                                engine::Vec2 stroke);

/// Steers a stick round and round, under the words "Drag to move".
engine::Object& AddSteeringHand(engine::Object& parent, std::string name, const engine::Place& place);

/// Keeps tapping the middle of `place`, inside a pulsing ring.
engine::Object& AddTappingHand(engine::Object& parent, std::string name, const engine::Place& place);

}  // namespace content::hints
