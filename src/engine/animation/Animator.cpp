/*
 * Plays the states of a controller on an object: parameters pick the state, time moves its clip,
 * and clips pose the skeleton. A step evaluates transitions if something relevant changed,
 * advances fades and the clip, and then runs the clip's drivers. Posing is put off until
 * ApplyPose, which does nothing unless the pose is stale. Every change of state goes through
 * Enter, which sets the flags that the later stages look at.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

namespace engine {
namespace {

constexpr float kNegligibleWeight = 0.01f;

// A clip without length counts as finished, which also avoids a division by zero.
float PhaseOf(const Clip& clip, float time) { return clip.Length() > 0 ? Clamp01(time / clip.Length()) : 1; }

}  // namespace

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::OnCreate() { Animation::Get().Add(*this); }

Animator& Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    if (!newController || newController->states.empty()) throw std::invalid_argument("A controller needs a state");
    controller = std::move(newController);
    if (!skeleton) skeleton = std::make_unique<Skeleton>(Self());
    // Noting the count here keeps the next call from taking an earlier deactivation for a new one
    // and resetting again.
    deactivations = Self().Deactivations();
    ResetParameters();
    ResetPlayback();
    return *this;
}

const AnimatorController& Animator::Controller() const {
    if (!controller) throw std::logic_error("The animator of " + Self().Path() + " has no controller");
    return *controller;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(Controller().ParameterIndex(name, AnimatorController::Kind::Bool), value ? 1 : 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    SetValue(Controller().ParameterIndex(name, AnimatorController::Kind::Float), value);
}

void Animator::SetInt(std::string_view name, int value) {
    SetValue(Controller().ParameterIndex(name, AnimatorController::Kind::Int), static_cast<float>(value));
}

void Animator::SetTrigger(std::string_view name) {
    SetValue(Controller().ParameterIndex(name, AnimatorController::Kind::Trigger), 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetValue(Controller().ParameterIndex(name, AnimatorController::Kind::Trigger), 0);
}

bool Animator::GetBool(std::string_view name) const {
    return values[Controller().ParameterIndex(name, AnimatorController::Kind::Bool)] != 0;
}

float Animator::GetFloat(std::string_view name) const {
    return values[Controller().ParameterIndex(name, AnimatorController::Kind::Float)];
}

int Animator::GetInt(std::string_view name) const {
    return static_cast<int>(values[Controller().ParameterIndex(name, AnimatorController::Kind::Int)]);
}

void Animator::SetValue(int parameter, float value) {
    // The reset comes first, or it would wipe the value about to be set.
    ResetIfDeactivated();
    if (std::exchange(values[parameter], value) != value) needsEvaluation = poseIsStale = true;
}

const std::string& Animator::StateName() const { return Controller().states[current.state].name; }

float Animator::Phase() const { return PhaseOf(Controller().states[current.state].clip, current.time); }

void Animator::Play(std::string_view state, float fade, std::optional<bool> loops) {
    ResetIfDeactivated();
    Enter(Controller().StateIndex(state), fade);
    // Enter takes looping from the clip, so the caller's choice must be set after it.
    if (loops) current.loops = *loops;
    RunDrivers();
}

void Animator::Rewind() {
    ResetPlayback();
    RunDrivers();
}

void Animator::Listen(std::string event, Component& owner, std::function<void()> listener) {
    // All events share one signal, so each listener is called for every event and lets through
    // only its own name.
    events.Connect(owner, [event = std::move(event), listener = std::move(listener)](const std::string& name) {
        if (name == event) listener();
    });
}

// Asked late as well as in OnDisable, because a paused animator is not told that its object was hidden.
void Animator::ResetIfDeactivated() {
    if (!controller || deactivations == Self().Deactivations()) return;
    deactivations = Self().Deactivations();
    ResetParameters();
    ResetPlayback();
}

void Animator::ResetParameters() {
    values.clear();
    for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
}

void Animator::ResetPlayback() {
    // Overlays start again without weight, and state 0 is the one that every playback begins in.
    overlays.assign(Controller().overlays.size(), {});
    Enter(0, 0);
}

void Animator::Enter(int state, float fade) {
    if (fade > 0) {
        // The weights of the outgoing states keep adding up to about 1. If A is fading out at 1
        // while B has reached 0.4, entering C leaves A at 0.6 and adds B at 0.4.
        for (Playback& old : outgoing) old.weight *= 1 - current.weight;
        outgoing.push_back(current);
        std::erase_if(outgoing, [](const Playback& old) { return old.weight < kNegligibleWeight; });
    } else {
        outgoing.clear();
    }
    current = {.state = state, .loops = controller->states[state].clip.loops, .weight = outgoing.empty() ? 1.0f : 0.0f};
    fadeSeconds = fade;
    nextEvent = 0;
    // AdvanceClip compares this count to notice that a listener has entered a state, even the same
    // one again.
    ++entries;
    playedThrough = false;
    needsEvaluation = poseIsStale = driversAreStale = true;
}

void Animator::Step(float seconds) {
    if (!controller) return;
    ResetIfDeactivated();
    if (IsRunning()) {
        if (needsEvaluation) Evaluate();
        AdvanceFades(seconds * speed);
        AdvanceClip(seconds * speed);
    }
    if (driversAreStale) RunDrivers();
    if (posesEveryStep) ApplyPose();
}

void Animator::Evaluate() {
    // Cleared before the work, because Enter may set it again. A chain of transitions therefore
    // moves on by one state per step.
    needsEvaluation = false;
    for (std::size_t i = 0; i < overlays.size(); ++i) overlays[i].wanted = controller->overlays[i].when(*this);
    // A transition goes before the chooser, and a held state can be left only by a transition or a
    // direct call.
    if (TakeTransition() || !controller->chooser || controller->states[current.state].held) return;
    const std::string_view chosen = controller->chooser(*this);
    if (!chosen.empty() && !IsInState(chosen)) Enter(controller->StateIndex(chosen), controller->chooserFade);
}

bool Animator::TakeTransition() {
    for (const auto& transition : controller->transitions) {
        const bool fromAny = transition.from == AnimatorController::kAnyState;
        if (!fromAny && transition.from != current.state) continue;
        if (transition.atEnd && !playedThrough) continue;
        if (transition.trigger >= 0 && values[transition.trigger] == 0) continue;
        if (!std::ranges::all_of(transition.conditions, [&](const auto& holds) { return holds(*this); })) continue;

        // The trigger is spent only once all conditions hold; until then it stays set and waits.
        // It is spent even if the animator is already in the target state.
        if (transition.trigger >= 0) values[transition.trigger] = 0;
        if (fromAny && transition.to == current.state && !transition.restarts) {
            if (transition.trigger >= 0) continue;
            return true;  // Its conditions still hold, so nothing of lower rank may pull the animator away.
        }
        Enter(transition.to, transition.fade);
        return true;
    }
    return false;
}

float Animator::SpeedOf(const Playback& playback) const {
    const int parameter = controller->states[playback.state].speedParameter;
    // A negative speed counts as 0, so clips stand still but never run backwards.
    return parameter < 0 ? 1 : std::max(values[parameter], 0.0f);
}

void Animator::AdvanceFades(float seconds) {
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        OverlayFade& overlay = overlays[i];
        const float goal = overlay.wanted ? 1 : 0;
        if (overlay.weight == goal) continue;
        const float fade = controller->overlays[i].fade;
        overlay.weight = fade > 0 ? MoveTowards(overlay.weight, goal, seconds / fade) : goal;
        poseIsStale = true;
    }

    if (outgoing.empty()) return;
    for (Playback& old : outgoing) {
        const float length = controller->states[old.state].clip.length;
        old.time += seconds * SpeedOf(old);
        old.time = old.loops && length > 0 ? std::fmod(old.time, length) : std::min(old.time, length);
    }
    // The fade is never 0 here, since Enter empties the outgoing list for such a fade. With a fade
    // of 0.5 s, a step of 0.1 s adds 0.2.
    current.weight = std::min(current.weight + seconds / fadeSeconds, 1.0f);
    if (current.weight == 1) outgoing.clear();
    poseIsStale = true;
}

void Animator::AdvanceClip(float seconds) {
    const Clip& clip = controller->states[current.state].clip;
    const bool repeats = current.loops && clip.length > 0;
    const float advance = seconds * SpeedOf(current);
    if (advance <= 0 || (playedThrough && !repeats)) return;
    current.time += advance;
    poseIsStale = driversAreStale = true;

    const unsigned entry = entries;
    while (true) {
        // The loop stops at the first event not yet reached, so a clip's events must be in order
        // of time. One long step can pass several of them, or several rounds of a short clip.
        while (nextEvent < clip.events.size() && Time::Reached(current.time, clip.events[nextEvent].time)) {
            // The listener may swap the controller, which owns the name.
            events.Emit(std::string(clip.events[nextEvent++].name));
            // The listener may have entered another state, and then time, clip and nextEvent no
            // longer belong to this loop.
            if (entries != entry || !IsRunning() || IsDoomed()) return;
        }
        if (!Time::Reached(current.time, clip.length)) return;
        // Transitions that wait for the end become possible now, so the next step must evaluate. A
        // looping clip counts as played through from its first round on.
        if (!std::exchange(playedThrough, true)) needsEvaluation = true;
        if (!repeats) {
            current.time = clip.length;
            return;
        }
        // The overrun is kept so that loops don't lose time: at 1.02 s in a clip of 1 s, the next
        // round starts at 0.02.
        current.time = std::max(current.time - clip.length, 0.0f);
        nextEvent = 0;
    }
}

void Animator::RunDrivers() {
    // Cleared first, so that a driver which enters a state can mark the drivers stale again.
    driversAreStale = false;
    const Clip& clip = controller->states[current.state].clip;
    for (const Clip::Driver& driver : clip.drivers) driver(Self(), PhaseOf(clip, current.time));
}

void Animator::ApplyPose() {
    if (!controller || !std::exchange(poseIsStale, false)) return;
    const auto sample = [&](const Clip& clip, float phase) {
        Pose pose(*this, *skeleton);
        pose.phase = phase;
        pose.time = phase * clip.length;
        clip.Sample(pose);
        return pose;
    };
    const auto sampleState = [&](const Playback& playback) {
        const Clip& clip = controller->states[playback.state].clip;
        return sample(clip, PhaseOf(clip, playback.time));
    };

    float blended = 0;
    for (const Playback& old : outgoing) {
        blended += old.weight;
        // Each pose is blended by its share of the sum so far. Weights of 0.6 and 0.4 give 1 and
        // then 0.4, so the first replaces what was there and the second leaves it 0.6.
        skeleton->Blend(sampleState(old), old.weight / blended);
    }
    skeleton->Blend(sampleState(current), current.weight);
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        // Overlays have no time of their own: they are sampled at the current state's phase, and
        // come last so that they lie over the whole blend.
        if (overlays[i].weight > 0) skeleton->Cover(sample(controller->overlays[i].clip, Phase()), overlays[i].weight);
    }
    skeleton->Apply();
}

}  // namespace engine
