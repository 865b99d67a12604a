/*
 * Routes the pointer, the wheel and two keys to interface elements, and settles the layouts. A
 * press looks for the topmost element under the pointer and makes the nearest running handler at
 * or above it the holder. The holder then gets the drags and the release, unless a handler further
 * up takes over the drag. Callbacks run through Guarded, and state such as holder is updated
 * before them where they could change it.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

/// How far a finger may slip, in canvas units, and still have tapped.
constexpr float kDragThreshold = 22;
/// A layout that fits its children disturbs the one around it. No panel nests them deeper than this.
constexpr int kMaxLayoutPasses = 8;

// Tries children before their parent and the last child first, so the topmost element wins. A
// transparent element, or a clipping one that the point misses, rules out its whole subtree;
// without clipping, children may be hit outside their parent.
Rect* Hit(const Object& object, Vec2 point) {
    if (!object.ActiveSelf() || object.IsDoomed()) return nullptr;
    Rect* rect = object.Get<Rect>();
    if (rect && (rect->alpha <= 0 || (rect->clips && !rect->Contains(point)))) return nullptr;
    for (const Object* child : object.Children() | std::views::reverse) {
        if (Rect* hit = Hit(*child, point)) return hit;
    }
    return rect && rect->blocksPointer && rect->Contains(point) ? rect : nullptr;
}

// Lets a press on a button's caption reach the button. Handlers that aren't running are passed
// over.
PointerHandler* HandlerFrom(const Object* object) {
    for (; object; object = object->Parent()) {
        PointerHandler* handler = object->Get<PointerHandler>();
        if (handler && handler->IsRunning()) return handler;
    }
    return nullptr;
}

PointerHandler* HandlerAbove(const PointerHandler& handler) { return HandlerFrom(handler.Self().Parent()); }

}  // namespace

const std::vector<Canvas*>& Interface::Canvases() {
    std::vector<Canvas*>& canvases = Get().canvases;
    // Order can be changed at any time, so it is checked at each call. The sort is stable: among
    // equals, the canvas enabled last stays on top.
    if (!std::ranges::is_sorted(canvases, {}, &Canvas::order)) std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

Rect* Interface::ElementAt(Vec2 pixel) {
    const Vec2 point = Canvas::FromScreen(pixel);
    for (const Canvas* canvas : Canvases() | std::views::reverse) {
        if (canvas->space != Canvas::Space::Screen) continue;
        if (Rect* hit = Hit(canvas->Self(), point)) return hit;
    }
    return nullptr;
}

// An element without a handler still hides those beneath it: the search goes up its parents, not
// down to what it covers.
PointerHandler* Interface::HandlerAt(Vec2 pixel) {
    const Rect* hit = ElementAt(pixel);
    return hit ? HandlerFrom(&hit->Self()) : nullptr;
}

bool Interface::IsPointerOver() { return ElementAt(Input::PointerPosition()) != nullptr; }

void Interface::RoutePointer() {
    if (holder && !holder->IsRunning()) CancelPress();
    if (Input::PointerPressed()) {
        Press(Canvas::FromScreen(Input::PointerPosition()));
    } else if (holder) {
        // Drag comes before Release, so that a slip in the last step still counts against a click.
        Drag(Canvas::FromScreen(Input::PointerPosition()));
        if (!Input::PointerHeld()) Release();
    }
    if (Input::Wheel() != 0) Wheel();
}

void Interface::Press(Vec2 point) {
    CancelPress();
    const Rect* hit = ElementAt(Input::PointerPosition());
    // Set even when no handler is found, as the element has still blocked the press.
    tookPress = hit != nullptr;
    pressPoint = lastPoint = point;
    dragging = false;
    holder = hit ? HandlerFrom(&hit->Self()) : nullptr;
    if (holder) Guarded(*holder, [&] { holder->OnPress(point); });
}

void Interface::Drag(Vec2 point) {
    const Vec2 distance = point - pressPoint;
    if (!dragging && glm::length(distance) > kDragThreshold) {
        PointerHandler* taker = holder.Get();
        while (taker && !taker->TakesDrag(distance)) taker = HandlerAbove(*taker);
        // With no taker the press goes on as a possible click, however far the pointer moved, if
        // it is released over the same handler.
        if (!taker) return;
        // The first holder, such as a button in a list, gets its release but no click.
        if (taker != holder.Get()) CancelPress();
        holder = taker;
        dragging = true;
    }
    // lastPoint stays at the press until a drag begins, so the first OnDrag carries the whole way:
    // moves to 10 and then 30 units give one call with 30.
    if (dragging) Guarded(*holder, [&] { holder->OnDrag(point - std::exchange(lastPoint, point)); });
}

void Interface::Release() {
    PointerHandler& handler = *holder;
    // Decided before CancelPress, which clears holder and whose OnRelease may change what lies
    // under the pointer.
    const bool clicked = !dragging && HandlerAt(Input::PointerPosition()) == &handler;
    CancelPress();
    if (clicked) Guarded(handler, [&] { handler.OnClick(); });
}

void Interface::CancelPress() {
    // holder is emptied first, so a CancelPress from within OnRelease finds nothing to release
    // again.
    if (const Ref<PointerHandler> held = std::exchange(holder, nullptr)) Guarded(*held, [&] { held->OnRelease(); });
}

void Interface::Wheel() {
    bool used = false;
    // Goes up until a handler uses the wheel, so an inner one that doesn't leaves it to the one
    // around it.
    for (PointerHandler* at = HandlerAt(Input::PointerPosition()); at && !used; at = HandlerAbove(*at)) {
        Guarded(*at, [&] { used = at->OnWheel(Input::Wheel()); });
    }
}

void Interface::RouteKeys() {
    tookKeys.fill(false);
    for (const Key key : {Key::Escape, Key::Enter}) {
        if (!Input::KeyPressed(key)) continue;
        bool& took = tookKeys[static_cast<size_t>(key)];
        // The field itself answers the key, by ending the typing.
        took = static_cast<bool>(focused);
        std::vector<Button*> found;
        for (const Canvas* canvas : Canvases() | std::views::reverse) {
            if (took) break;
            if (canvas->space == Canvas::Space::Screen) took = FindShortcuts(canvas->Self(), key, found);
        }
        if (focused) continue;
        // Two main buttons in one panel leave Enter to no one: the player must choose.
        const bool isClear = key == Key::Escape ? !found.empty() : took && found.size() == 1;
        // `took` may already be true here: a panel that covers the window keeps the key even if no
        // button answers it. Enter needs such a panel, Escape does not.
        if (!isClear) continue;
        took = true;
        // The search runs from the top down, so the first found is the topmost.
        PointerHandler& button = *found.front();
        Guarded(button, [&] { button.OnClick(); });
    }
}

// Collects matching buttons in the same order as Hit. True means that an element covering the
// window was reached, and nothing beneath it is searched.
bool Interface::FindShortcuts(const Object& object, Key key, std::vector<Button*>& found) {
    if (!object.ActiveSelf() || object.IsDoomed()) return false;
    const Rect* rect = object.Get<Rect>();
    if (rect && rect->alpha <= 0) return false;
    for (const Object* child : object.Children() | std::views::reverse) {
        if (FindShortcuts(*child, key, found)) return true;
    }
    Button* button = object.Get<Button>();
    if (button && button->IsRunning() && button->IsInteractable() && button->shortcut == key) found.push_back(button);
    return rect && rect->blocksPointer && rect->CoversWindow();
}

void Interface::Settle() {
    if (std::exchange(screenSize, Input::ScreenSize()) != Input::ScreenSize()) {
        // Windows are fitted first, so that the layouts below work with the new sizes.
        for (Canvas* canvas : canvases) canvas->FitWindow();
    }
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxLayoutPasses; ++pass) {
        changed = false;
        // `|=` doesn't short-circuit, so every layout settles in each pass. Another pass follows
        // while one reports a change, up to the limit.
        for (Layout* layout : layouts) changed |= layout->Settle();
    }
}

}  // namespace engine
