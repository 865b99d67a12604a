#include "content/art/widgets/Motion.h"

#include <cmath>

#include "engine/ui/ElementTweens.h"
#include "engine/ui/Rect.h"

namespace content::widgets {
namespace {

using namespace engine;

/// Plays a tween anew each time its object is shown.
class WhileShown : public Component {
public:
    explicit WhileShown(std::function<Tween(Object&)> make) : make(std::move(make)) {}

private:
    void OnEnable() override { Play(make(Self()).RealTime()); }
    void OnDisable() override { KillTweens(); }

    std::function<Tween(Object&)> make;
};

/// Calls `show` for ever with a phase that runs from 0 to 1. The tween names no target, so that gameplay which kills
/// the element's own tweens leaves it running.
Object& Cycle(Object& element, float period, std::function<void(float phase)> show) {
    element.Add<WhileShown>(
        [=](Object&) { return tween::Value(0, 1, period, show).WithEase(Ease::Linear).Loops(kForever); });
    return element;
}

float ThereAndBack(float phase) { return 0.5f - 0.5f * std::cos(2 * kPi * phase); }

}  // namespace

Object& PopIn(Object& element, float delay) {
    const Rect* rect = element.Get<Rect>();
    const Vec2 home = rect ? rect->AnchoredPosition() : Vec2();
    element.Add<WhileShown>([=, scale = element.LocalScale()](Object& shown) {
        if (Rect* area = shown.Get<Rect>()) area->SetAnchoredPosition(home);
        shown.SetLocalScale(scale * (delay > 0 ? 0.0f : 0.7f));
        return tween::Scale(shown, scale, 0.28f).WithEase(Ease::OutBack).Delay(delay);
    });
    return element;
}

Object& FadeIn(Object& element) {
    element.Add<WhileShown>([](Object& shown) {
        Rect& rect = shown.Require<Rect>();
        // Not quite nothing, so that it takes the pointer from the start.
        rect.alpha = 0.05f;
        return tween::Fade(rect, 1, 0.2f);
    });
    return element;
}

Object& Pulse(Object& element, float scale, float period) {
    return Cycle(element, period, [&element, scale, rest = element.LocalScale()](float phase) {
        element.SetLocalScale(rest * Lerp(1.0f, scale, ThereAndBack(phase)));
    });
}

Object& Bob(Object& element, Vec2 offset, float period) {
    // By differences, so that it follows when a layout or a resized window moves the element.
    return Cycle(element, period, [&element, offset, shown = std::make_shared<float>()](float phase) {
        const float sway = ThereAndBack(phase);
        element.SetLocalPosition(element.LocalPosition() + Vec3(offset * (sway - *shown), 0));
        *shown = sway;
    });
}

Object& Revolve(Object& element, float secondsPerTurn) {
    return Cycle(element, secondsPerTurn, [&element](float phase) { element.SetLocalEuler({0, 0, -360 * phase}); });
}

Object& Wiggle(Object& element, float period) {
    constexpr float kShakeSeconds = 0.6f;
    return Cycle(element, period, [&element, period](float phase) {
        const float shake = Clamp01(phase * period / kShakeSeconds);
        element.SetLocalEuler({0, 0, 14 * (1 - shake) * std::sin(6 * kPi * shake)});
    });
}

}  // namespace content::widgets
