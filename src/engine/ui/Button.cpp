#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// How far a pressed button gives way, in canvas units: a large card should move no more than a small button.
constexpr Vec2 kGive{12, 16};
constexpr float kLeastScale = 0.88f;

}  // namespace

void Button::SetInteractable(bool value) {
    interactable = value;
    Area().greyed = !value;
}

Image& Button::Face() const { return *Ref<Image>(Self().GetInChildren<Image>(Search::IncludeInactive)); }

Text& Button::Caption() const { return *Ref<Text>(Self().GetInChildren<Text>(Search::IncludeInactive)); }

void Button::OnPress(Vec2 /*point*/) {
    if (!interactable) return;
    if (squashes) SquashTo(glm::max(1.0f - kGive / glm::max(Area().Size(), 1.0f), kLeastScale), 0.06f, Ease::OutQuad);
    pressed.Emit();
}

void Button::OnRelease() { SquashTo({1, 1}, 0.22f, Ease::OutBack); }

void Button::OnClick() {
    if (interactable) clicked.Emit();
}

void Button::SquashTo(Vec2 scale, float seconds, Ease ease) {
    squashing.Kill();
    const auto show = [this, from = Area().squash, scale](float progress) {
        Area().squash = Lerp(from, scale, progress);
    };
    squashing = Play(tween::Value(0, 1, seconds, show).WithEase(ease).RealTime());
}

}  // namespace engine
