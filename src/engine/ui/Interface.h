#pragma once

#include <vector>

#include "engine/Service.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class Layout;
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
    /// Whether a text field has the keyboard.
    static bool IsTyping() { return static_cast<bool>(Get().focused); }
    /// Those that are showing, from the lowest order to the highest.
    static const std::vector<Canvas*>& Canvases();

    /// Early in the step, right after the input.
    void RoutePointer();
    /// Ends the current press without a click.
    void CancelPress();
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
};

}  // namespace engine
