#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/math/Math.h"

namespace engine {

/// Arrow keys and their WASD twins arrive as the four directions.
enum class Key { Escape, Enter, Backspace, Up, Down, Left, Right };
inline constexpr size_t kKeyCount = 7;

/// Something the player did, as the window (or a playtest) reports it. The mouse is finger 0.
struct InputEvent {
    /// `Key` goes down, `KeyUp` comes back up.
    enum class Kind { Press, Move, Release, Wheel, Text, Key, KeyUp };

    Kind kind = Kind::Move;
    Vec2 position;
    int finger = 0;
    /// Notches; positive is away from the player.
    float wheel = 0;
    std::string text;
    Key key = Key::Escape;
};

/// A finger on the screen and how far it moved in this step.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta;
};

/// What the player is doing in this step. Positions are screen pixels from the bottom left corner, y up. The pointer
/// is the mouse or the finger that came first.
class Input : public Service<Input> {
public:
    explicit Input(Vec2 screenSize) : screenSize(screenSize) {}

    static bool PointerPressed() { return Get().pressed; }
    /// Also in the step of the press, not in the step of the release.
    static bool PointerHeld() { return Get().held; }
    static bool PointerReleased() { return Get().released; }
    static Vec2 PointerPosition() { return Get().position; }
    static const std::vector<Touch>& Touches() { return Get().touches; }
    static float Wheel() { return Get().wheel; }
    /// UTF-8.
    static const std::string& TypedText() { return Get().typed; }
    /// Went down in this step.
    static bool KeyPressed(Key key);
    /// Is down, also in the step in which it went down.
    static bool KeyHeld(Key key);
    static Vec2 ScreenSize() { return Get().screenSize; }

    void SetScreenSize(Vec2 size) { screenSize = size; }
    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    /// Lifts every finger and key, as when the window loses the focus.
    void ReleaseAll();
    /// Takes queued events up to the first press, release or key, so that even the quickest tap is seen whole.
    void Step();

private:
    void ApplyFinger(const InputEvent& event);

    std::deque<InputEvent> queue;
    Vec2 screenSize;
    std::vector<Touch> touches;
    int pointerFinger = 0;
    Vec2 position;
    bool pressed = false;
    bool held = false;
    bool released = false;
    float wheel = 0;
    std::string typed;
    std::vector<Key> keys;
    std::vector<Key> heldKeys;
};

}  // namespace engine
