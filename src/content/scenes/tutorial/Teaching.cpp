/*
 * Provides the teaching aids of the lessons: a speech bubble with a receptionist's portrait, the
 * same bubble with a Dialogue component that types a line into it, and a set of hands that show
 * which way to drag.
 */
#include "content/scenes/tutorial/Teaching.h"

#include "content/art/characters/Looks.h"
#include "content/art/hints/Hands.h"
#include "hotel/tutorial/ListHandTut1.h"

namespace content {

using namespace widgets;

hints::Speech AddAdvice(Object& parent, std::string name, const Place& place) {
    return hints::AddSpeech(parent, std::move(name), place, looks::Receptionist(2));
}

// The component sits on the bubble's root and writes into the bubble's own text, so showing or
// hiding the root takes both along.
hotel::Dialogue& AddDialogue(Object& holder, std::string name, const Place& place, hotel::DialogueKind kind,
                             std::string line) {
    const hints::Speech speech = AddAdvice(holder, std::move(name), place);
    auto& dialogue = speech.root.Add<hotel::Dialogue>();
    dialogue.kind = kind;
    dialogue.text = speech.text;
    dialogue.lines = {std::move(line)};
    dialogue.speed = 0.015f;
    return dialogue;
}

void AddHands(Object& screen) {
    using Hands = hotel::ListHandTut1;
    Object& hands = AddGroup(screen, "Hands");
    hands.Add<Hands>();
    // Positive y points up, so {0, -300} drags downwards and {220, -220} down at a slant. A
    // slanted stroke is about 311 long, close to the 300 of the straight ones.
    const std::pair<const char*, Vec2> strokes[] = {
        {Hands::kHandTopDown, {0, -300}},   {Hands::kHandDownTop, {0, 300}},      {Hands::kHandCross, {220, 220}},
        {Hands::kHandHorizontal, {300, 0}}, {Hands::kHandCrTopDown, {220, -220}},
    };
    for (const auto& [name, stroke] : strokes) hints::AddDraggingHand(hands, name, At(0, -300), stroke);
}

}  // namespace content
