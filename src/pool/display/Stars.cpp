/*
 * Shows the progress in stars and plays the flight of collected ones. UIStar redraws on bus
 * messages, while CollectStars only animates and changes no count.
 */
#include "pool/display/Stars.h"

#include <fmt/format.h>

#include "engine/timing/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pool/Keys.h"

namespace pool {

void UIStar::OnEnable() {
    bus::ListenWhileEnabled(keys::LevelText, this, [this](int level) { levelText->Set(level); });
    bus::ListenWhileEnabled(keys::UpdateStar, this, &UIStar::UpdateStar);
}

void UIStar::UpdateStar(int collected, int needed) {
    // At the top the bar shows full, so that "Max" is never read beside a part-filled bar.
    const bool isMax = collected >= needed;
    statText->Set(isMax ? "Max" : fmt::format("{}/{}", collected, needed));
    // With 3 of 12 stars the bar is a quarter full. When both numbers are 0 that counts as the
    // top, so nothing is divided by zero.
    starBar->fillAmount = isMax ? 1 : static_cast<float>(collected) / static_cast<float>(needed);
}

void CollectStarEffect::CollectStars(int amount) {
    namespace tween = engine::tween;
    for (int i = 0; i < amount; ++i) {
        const Ref<Object> flying = star.Instantiate({.parent = &Self()});
        const Vec3 offset{engine::Random::Range(-300, 300), engine::Random::Range(-500, 100), 0};
        // Each star scatters and grows for 0.5 seconds, rests for 0.1, then shrinks on its way to
        // the target for 0.5, and is destroyed after 1.1 seconds in all.
        Play(tween::LocalMove(flying, offset, 0.5f)
                 .With(tween::Scale(flying, 1.2f, 0.5f))
                 .Then(tween::Wait(0.1f))
                 .Then(tween::Move(flying, target->Position(), 0.5f))
                 .With(tween::Scale(flying, 0.5f, 0.5f))
                 .OnComplete([flying] { flying->Destroy(); }));
    }
}

}  // namespace pool
