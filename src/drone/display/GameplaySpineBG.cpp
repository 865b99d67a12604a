/*
 * Plays the background's animations as timed coroutines: a looping bird cycle of three steps
 * starts with the scene, and the lose sequence replaces it for good.
 */
#include "drone/display/GameplaySpineBG.h"

#include "engine/animation/Animator.h"

namespace drone {
namespace {

constexpr std::array<std::string_view, 3> kBirdCycle{"bird_fly_in", "idle", "bird_fly_out"};

}  // namespace

void GameplaySpineBG::PlayLoseAnim() {
    // The bird cycle never ends by itself, so without this its next step would cut off the lose
    // animation.
    StopAllRoutines();
    Start(LoseSequence());
}

Routine GameplaySpineBG::BirdCycle() {
    while (true) {
        for (const std::string_view step : kBirdCycle) {
            PlaySpineAnimation(step, false);
            co_await engine::Seconds(4);
        }
    }
}

Routine GameplaySpineBG::LoseSequence() {
    PlaySpineAnimation("lose", false);
    co_await engine::Seconds(3.5f);
    PlaySpineAnimation("idle", true);
}

void GameplaySpineBG::PlaySpineAnimation(std::string_view animName, bool isLoop) {
    animator->Play(animName, 0, isLoop);
}

}  // namespace drone
