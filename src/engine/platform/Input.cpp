/*
 * Splits the queue of events into steps, so that a press and release of the pointer that arrive
 * together are still seen one after the other. Step clears what lasts for one step, then applies
 * events until the pointer goes down or up or a key goes down; the rest wait. Held keys, touches
 * and the pointer's position carry over.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

using Kind = InputEvent::Kind;

bool Input::KeyPressed(Key key) { return std::ranges::count(Get().keys, key) > 0; }

bool Input::KeyHeld(Key key) { return std::ranges::count(Get().heldKeys, key) > 0; }

void Input::ReleaseAll() {
    // Emptied first, so that no older press comes before the releases pushed below.
    queue.clear();
    heldKeys.clear();
    for (const Touch& touch : touches) Push({Kind::Release, touch.position, touch.finger});
}

void Input::Step() {
    pressed = released = false;
    wheel = 0;
    typed.clear();
    keys.clear();
    for (Touch& touch : touches) touch.delta = {};

    while (!queue.empty() && !pressed && !released && keys.empty()) {
        const InputEvent& event = queue.front();
        switch (event.kind) {
            case Kind::Wheel: wheel += event.wheel; break;
            case Kind::Text: typed += event.text; break;
            case Kind::Key:
                keys.push_back(event.key);
                if (!std::ranges::count(heldKeys, event.key)) heldKeys.push_back(event.key);
                break;
            case Kind::KeyUp: std::erase(heldKeys, event.key); break;
            default: ApplyFinger(event);
        }
        queue.pop_front();
    }
}

void Input::ApplyFinger(const InputEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    // The role is given anew only when no finger is down. If the first of two lifts, the second
    // doesn't take over.
    if (touches.empty()) pointerFinger = event.finger;
    const bool isPointer = event.finger == pointerFinger;
    if (isPointer) position = event.position;

    if (touch == touches.end()) {
        if (event.kind != Kind::Press) return;
        touches.push_back({event.finger, event.position});
        if (isPointer) pressed = held = true;
    } else if (event.kind == Kind::Release) {
        touches.erase(touch);
        if (!isPointer) return;
        held = false;
        released = true;
    } else {
        // Added up, since one step may take in several moves.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
}

}  // namespace engine
