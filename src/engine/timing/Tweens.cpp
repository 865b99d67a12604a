/*
 * Holds the playing tweens and advances them once per Step. Killing only sets a flag, which
 * Advance sees by reference even in the middle of a callback; Step removes what is over after its
 * loop. Handles look tweens up by id, so one that has been removed is simply not found.
 */
#include "engine/timing/Tweens.h"

#include <algorithm>

#include "engine/scene/Guarded.h"

namespace engine {

void TweenHandle::Kill() const {
    if (auto* playing = Tweens::Get().Find(id)) playing->killed = true;
}

bool TweenHandle::IsPlaying() const {
    const auto* playing = Tweens::Get().Find(id);
    return playing && !Tweens::IsOver(*playing);
}

void tween::Kill(const Object& target) { Tweens::Get().KillTargeting(target); }

TweenHandle Tweens::Play(Component& owner, Tween tween) {
    // Held by pointer, so that a callback that plays another tween can grow the vector while Step
    // and Advance still refer to this one.
    tweens.push_back(std::make_unique<Playing>(Playing{++lastId, owner, std::move(tween)}));
    return TweenHandle(lastId);
}

void Tweens::KillOwnedBy(const Component& owner) {
    for (const auto& playing : tweens) playing->killed |= playing->owner.Get() == &owner;
}

void Tweens::KillTargeting(const Object& target) {
    // A match in one part kills the whole sequence.
    for (const auto& playing : tweens) playing->killed |= playing->tween.Targets(target);
}

bool Tweens::IsOver(const Playing& playing) {
    return playing.killed || playing.tween.done || !playing.owner || playing.owner->IsDoomed() ||
           playing.tween.HasLostTarget();
}

Tweens::Playing* Tweens::Find(uint64_t id) const {
    const auto found = std::ranges::find(tweens, id, [](const auto& playing) { return playing->id; });
    return found == tweens.end() ? nullptr : found->get();
}

void Tweens::Step() {
    // Tweens started by a callback begin at the next step.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Playing& playing = *tweens[i];
        if (IsOver(playing)) continue;
        // Only the outermost tween's realTime is read, not that of its parts.
        playing.elapsed += playing.tween.realTime ? Time::kStep : Time::Delta();
        // Stays true if Advance is left before its end; the tween is then killed instead of being
        // tried again at each step.
        bool faulted = true;
        Guarded(*playing.owner, [&] {
            playing.tween.Advance(static_cast<float>(playing.elapsed), playing.killed);
            faulted = false;
        });
        playing.killed |= faulted;
    }
    std::erase_if(tweens, [](const auto& playing) { return IsOver(*playing); });
}

}  // namespace engine
