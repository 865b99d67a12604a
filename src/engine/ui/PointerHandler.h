#pragma once

#include "engine/ui/Rect.h"

namespace engine {

/// Base of the components that answer the pointer. A press goes to the nearest one at or above the element it hits.
/// Points and movements are in canvas units.
class PointerHandler : public Component {
public:
    Rect& Area() const { return Self().Require<Rect>(); }

protected:
    /// Makes the element block the pointer; call it from an override.
    void OnCreate() override { Area().blocksPointer = true; }

    virtual void OnPress(Vec2 /*point*/) {}
    /// Ends every press, before any click: also when a drag has taken it over or the handler was hidden.
    virtual void OnRelease() {}
    /// The pointer was let go over the handler, and no drag began.
    virtual void OnClick() {}

    /// A handler that says yes takes over a press on anything inside it, once the pointer has moved `distance`.
    virtual bool TakesDrag(Vec2 /*distance*/) const { return false; }
    virtual void OnDrag(Vec2 /*movement*/) {}
    /// Whether it used the wheel; if not, the next handler above is asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class Interface;
};

}  // namespace engine
