#pragma once

#include <optional>

#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Image;
class Text;

/// Makes its element clickable: `close->clicked.Connect(this, &Shop::Hide)`.
class Button final : public PointerHandler {
public:
    Signal<> clicked;
    /// At once, when the pointer goes down on it.
    Signal<> pressed;
    /// Turn it off for what shouldn't move under the finger, such as a dimmer.
    bool squashes = true;
    /// The key that clicks it while it stands in the topmost panel: Escape for a close button, Enter for a panel's
    /// main button. See `Interface::RouteKeys`.
    std::optional<Key> shortcut;

    /// One that isn't is grey and gives no click, but still blocks the pointer.
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }

    /// The first image and the first text at or inside the button. They throw when there is none.
    Image& Face() const;
    Text& Caption() const;

private:
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnClick() override;
    void SquashTo(Vec2 scale, float seconds, Ease ease);

    bool interactable = true;
    TweenHandle squashing;
};

}  // namespace engine
