#pragma once

#include "content/art/hints/Speech.h"
#include "hotel/tutorial/Dialogue.h"

/// What the hotel's lessons and the tutorial scene both teach with.
namespace content {

/// The concierge's speech bubble.
hints::Speech AddAdvice(engine::Object& parent, std::string name, const engine::Place& place);
/// The same, typing its line whenever it is shown.
hotel::Dialogue& AddDialogue(engine::Object& holder, std::string name, const engine::Place& place,
                             hotel::DialogueKind kind, std::string line);
/// The scene's ListHandTut1, with its five hands.
void AddHands(engine::Object& screen);

}  // namespace content
