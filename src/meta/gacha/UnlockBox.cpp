/*
 * Plays the arrival of a drawn skin: the box drops, waits for a tap, and opens behind a flash that
 * covers the change to the prize. Showing the box again resets it for the next draw.
 */
#include "meta/gacha/UnlockBox.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioTypeHash.h"

namespace meta {

namespace tween = engine::tween;
using foundation::AudioTypeHash;
using foundation::PlaySfx;

void UnlockBox::OnFindReferences() {
    idleBox->clicked.Connect(this, &UnlockBox::OpenBox);
    box->Listen("Bump", *this, [] { PlaySfx(AudioTypeHash::Pickup); });
    // OpenBox may have been called during the drop; then the idle button must stay hidden.
    box->Listen("Dropped", *this, [this] { idleBox->Self().SetActive(!isOpen); });
}

void UnlockBox::OnEnable() {
    isOpen = false;
    idleBox->Self().SetActive(false);
    bgFlash->SetActive(false);
}

void UnlockBox::OpenBox() {
    // Further taps find the flag set and start no second routine.
    if (!std::exchange(isOpen, true)) Start(Opening());
}

engine::Routine UnlockBox::Opening() {
    idleBox->Self().SetActive(false);
    box->SetTrigger("open");
    co_await engine::Seconds(0.2f);
    PlaySfx(AudioTypeHash::Unlock);
    co_await engine::Seconds(0.5f);
    bgFlash->SetActive(true);
    co_await engine::Seconds(1);
    PlaySfx(AudioTypeHash::Win);
    // The prize appears a second into the flash. By the default times that is 0.4 seconds into the
    // fade out, where the quadratic ease still leaves an alpha of 0.84.
    bgSkinUnBox->SetActive(true);
    Self().SetActive(false);
}

void BGFlash::OnEnable() {
    auto& image = Self().Require<engine::Image>();
    image.color.a = 0;
    Play(tween::Fade(image, 1, timeFadeToOne)
             .Then(tween::Wait(waitTime))
             .Then(tween::Fade(image, 0, timeFadeToZero).WithEase(engine::Ease::InQuad))
             .OnComplete([this] { Self().SetActive(false); }));
}

void BGFlash::OnDisable() { KillTweens(); }

}  // namespace meta
