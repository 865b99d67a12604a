#pragma once

#include <array>
#include <vector>

#include "engine/Service.h"
#include "engine/math/Math.h"
#include "engine/platform/Input.h"
#include "engine/scene/Ref.h"

namespace engine {

class Button;
class Canvas;
class Layout;
class Object;
class PointerHandler;
class Rect;
class TextInput;

/// Knows the canvases that are showing, hands the pointer to their elements and keeps their layouts settled.
class Interface : public Service<Interface> {
public:
    /// The topmost element under a screen pixel that blocks the pointer, or null.
    static Rect* ElementAt(Vec2 pixel);
    /// The handler that a press on that pixel would reach, or null.
    static PointerHandler* HandlerAt(Vec2 pixel);
    static bool IsPointerOver();
    /// Whether the latest press began on a button or panel, and so is not meant for the world behind it. It holds
    /// from the step of the press until the next one.
    static bool TookPress() { return Get().tookPress; }
    /// Whether Escape or Enter, pressed in this step, went to a text field or a button, or met a panel that has no
    /// button for it. A key that didn't is the game's to answer.
    static bool TookKey(Key key) { return Get().tookKeys[static_cast<size_t>(key)]; }
    /// Whether a text field has the keyboard.
    static bool IsTyping() { return static_cast<bool>(Get().focused); }
    /// Those that are showing, from the lowest order to the highest.
    static const std::vector<Canvas*>& Canvases();

    /// Early in the step, right after the input.
    void RoutePointer();
    /// Ends the current press without a click.
    void CancelPress();
    /// Right after the pointer. Escape clicks the topmost button that has it for its shortcut, and Enter the one
    /// button that has it in the topmost panel, where a panel is whatever covers the window and blocks the pointer.
    void RouteKeys();
    /// Last in the step.
    void Settle();

private:
    friend class Canvas;
    friend class Layout;
    friend class TextInput;

    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    void Wheel();
    /// The running buttons with that shortcut, from the top down to the first panel; says whether it met one.
    static bool FindShortcuts(const Object& object, Key key, std::vector<Button*>& found);

    // Both hold running components only.
    std::vector<Canvas*> canvases;
    std::vector<Layout*> layouts;
    Vec2 screenSize;

    Ref<PointerHandler> holder;
    Vec2 pressPoint;
    Vec2 lastPoint;
    bool dragging = false;
    bool tookPress = false;
    Ref<TextInput> focused;
    std::array<bool, kKeyCount> tookKeys{};
};

}  // namespace engine
