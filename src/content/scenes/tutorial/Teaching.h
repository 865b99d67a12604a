#pragma once

#include "content/art/hints/Speech.h"
#include "hotel/tutorial/Dialogue.h"

/// What the hotel's lessons and the tutorial scene both teach with.
namespace content {

/// The concierge's speech bubble, at the foot of the screen.
hints::Speech AddAdvice(engine::Object& parent, std::string name);
/// The same, typing its line whenever it is shown.
hotel::Dialogue& AddDialogue(engine::Object& holder, std::string name, hotel::DialogueKind kind, std::string line);
/// The scene's ListHandTut1, with its five hands.
void AddHands(engine::Object& screen);

}  // namespace content
