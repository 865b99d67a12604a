/*
 * Steps all registered animators once per engine step and, when asked, brings their bones up to
 * date. Animators that no longer exist are dropped at the start of a step.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"

namespace engine {

void Animation::Add(Animator& animator) { animators.emplace_back(animator); }

void Animation::Step() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    const float seconds = Time::Delta();
    // By index: an event may create more animators.
    for (size_t i = 0; i < animators.size(); ++i) {
        // This refers to the animator and not to its place in the list, so it outlasts the list's
        // growth.
        Animator& animator = *animators[i];
        if (animator.IsDoomed() || !animator.Self().ActiveInHierarchy()) continue;
        Guarded(animator, [&] { animator.Step(seconds); });
    }
}

void Animation::ApplyPoses() {
    for (const Ref<Animator>& animator : animators) {
        if (animator && animator->Self().ActiveInHierarchy()) Guarded(*animator, [&] { animator->ApplyPose(); });
    }
}

}  // namespace engine
