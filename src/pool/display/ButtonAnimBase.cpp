#include "pool/display/ButtonAnimBase.h"

#include "engine/ui/Button.h"
#include "pool/state/AudioManagerPool.h"

namespace pool {
namespace {

constexpr float kSwell = 1.15f;
constexpr float kSwellSeconds = 0.12f;

}  // namespace

void ButtonAnimBase::OnFindReferences() {
    BaseButton::OnFindReferences();
    if (!swelling) swelling = button->Self();
}

void ButtonAnimBase::OnClick() {
    AudioManagerPool::Play(Sound::UIClick);
    doTweenAnimation.Kill();
    swelling->SetLocalScale(1);
    // Real time: the display's speed buttons may have made the game five times as fast.
    doTweenAnimation =
        Play(engine::tween::Scale(swelling, kSwell, kSwellSeconds).RealTime().OnComplete([this] { PlayBackAnim(); }));
}

void ButtonAnimBase::PlayBackAnim() {
    doTweenAnimation = Play(engine::tween::Scale(swelling, 1.0f, kSwellSeconds).RealTime().OnComplete([this] {
        swelling->SetLocalScale(1);
    }));
}

// A button hidden mid-swell comes back at its size.
void ButtonAnimBase::OnDisable() {
    doTweenAnimation.Kill();
    if (swelling) swelling->SetLocalScale(1);
}

}  // namespace pool
