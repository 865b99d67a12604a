/*
 * Works out what to show from the time since the tween's start. Advance takes off the delay, calls
 * begin to get apply, finishes the laps that are over and shows the current one through Show,
 * which passes parts the time since their own start. The odd laps of a yoyo go through Rewind
 * instead. Then and With build the tree of parts by setting startsAt, and consume the tween they
 * are called on.
 */
#include "engine/timing/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/timing/Time.h"

namespace engine {

// hasTarget records that a target was given, so that HasLostTarget can tell a destroyed one from
// none. Negative seconds become 0.
Tween::Tween(Ref<Object> target, float seconds, std::function<Apply()> begin)
    : target(target), hasTarget(target), begin(std::move(begin)), seconds(std::max(seconds, 0.0f)) {}

Tween Tween::WithEase(Ease value) && {
    ease = value;
    return std::move(*this);
}

Tween Tween::Delay(float value) && {
    delay = value;
    return std::move(*this);
}

Tween Tween::Loops(int count, Loop kind) && {
    loops = count;
    loop = kind;
    return std::move(*this);
}

Tween Tween::RealTime() && {
    realTime = true;
    return std::move(*this);
}

Tween Tween::OnUpdate(std::function<void()> action) && {
    onUpdate = std::move(action);
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> action) && {
    onComplete = std::move(action);
    return std::move(*this);
}

// A sequence that has loops or callbacks of its own is closed: it becomes the first part of a new one.
Tween Tween::AsSequence() && {
    if (!begin && loops == 1 && !onUpdate && !onComplete) return std::move(*this);
    Tween sequence;
    sequence.seconds = TotalSeconds();
    sequence.realTime = realTime;
    sequence.parts.push_back(std::move(*this));
    return sequence;
}

Tween Tween::Then(Tween next) && {
    Tween sequence = std::move(*this).AsSequence();
    next.startsAt = sequence.seconds;
    sequence.seconds += next.TotalSeconds();
    sequence.parts.push_back(std::move(next));
    return sequence;
}

Tween Tween::Then(std::function<void()> action) && {
    return std::move(*this).Then(Tween().OnComplete(std::move(action)));
}

// 1 s, Then 0.5 s, With 2 s: the last starts at 1 s beside the second, and the sequence grows to 3
// s.
Tween Tween::With(Tween other) && {
    Tween sequence = std::move(*this).AsSequence();
    other.startsAt = sequence.parts.empty() ? 0 : sequence.parts.back().startsAt;
    sequence.seconds = std::max(sequence.seconds, other.startsAt + other.TotalSeconds());
    sequence.parts.push_back(std::move(other));
    return sequence;
}

float Tween::TotalSeconds() const {
    return loops == kForever ? std::numeric_limits<float>::infinity() : delay + seconds * static_cast<float>(loops);
}

bool Tween::Targets(const Object& object) const {
    return target.Get() == &object ||
           std::ranges::any_of(parts, [&](const Tween& part) { return part.Targets(object); });
}

// One lost target anywhere in the tree counts for the whole, even if its part is already done.
bool Tween::HasLostTarget() const {
    return (hasTarget && !target) || std::ranges::any_of(parts, &Tween::HasLostTarget);
}

void Tween::Advance(float time, const bool& killed) {
    if (done || !Time::Reached(time, delay)) return;
    time -= delay;
    // Rearm keeps apply, so later laps start from the value read in the first.
    if (begin && !apply) apply = begin();

    // Finish every lap that is over, so that no callback is skipped however long the step was.
    const auto lapTime = [&] { return lap == 0 ? time : time - seconds * static_cast<float>(lap); };
    // With 0.5 seconds, 3 loops and a time of 1.2, laps 0 and 1 are shown at their end, then lap 2
    // at 0.2. Lap 0 is apart in lapTime because a sequence with a kForever part has infinite
    // seconds, and infinity times 0 is NaN.
    while (!done && !killed && Time::Reached(lapTime(), seconds)) {
        Show(seconds, killed);
        // Without the second test a kForever tween of no length would never leave this loop.
        done = ++lap == loops || seconds == 0;
        if (!done) std::ranges::for_each(parts, &Tween::Rearm);
    }
    if (!done && !killed) Show(lapTime(), killed);
    if (onUpdate && !killed) onUpdate();
    if (done && onComplete && !killed) onComplete();
}

void Tween::Show(float time, const bool& killed) {
    if (loop == Loop::Yoyo && lap % 2 == 1) return Rewind(seconds - time);
    if (apply) apply(Eased(ease, seconds > 0 ? time / seconds : 1));
    for (Tween& part : parts) {
        if (!killed) part.Advance(time - part.startsAt, killed);
    }
}

// The way back of a yoyo: values only, last part first, no callbacks.
void Tween::Rewind(float time) {
    if (apply) apply(Eased(ease, seconds > 0 ? time / seconds : 0));
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const float partTime = time - part->startsAt - part->delay;
        // A part that ends before this time is not reached yet on the way back, so it keeps its
        // end value.
        if (partTime <= part->seconds) part->Rewind(partTime);
    }
}

void Tween::Rearm() {
    lap = 0;
    done = false;
    std::ranges::for_each(parts, &Tween::Rearm);
}

}  // namespace engine
