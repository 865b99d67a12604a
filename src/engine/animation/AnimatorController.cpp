/*
 * Fills a controller through chained calls and turns the names of parameters and states into list
 * indexes as it goes. A name that is unknown at that moment throws while the controller is being
 * built, not during play. The setters return the object they were called on, while AddState, From
 * and FromAny return the new entry so that it can be refined in place.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/animation/Animator.h"

namespace engine {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

State& State::SpeedFrom(std::string_view parameter) {
    speedParameter = owner.ParameterIndex(parameter, Kind::Float);
    return *this;
}

State& State::Held() {
    held = true;
    return *this;
}

Transition& Transition::When(std::string_view boolParameter, bool value) {
    // The lookup rejects an unknown name or wrong kind now. The closure then copies the string, so
    // it relies neither on the caller's view nor on the parameter list, which may move its entries
    // as it grows.
    const std::string& name = owner.parameters[owner.ParameterIndex(boolParameter, Kind::Bool)].name;
    return If([name, value](const Animator& animator) { return animator.GetBool(name) == value; });
}

Transition& Transition::If(Condition condition) {
    conditions.push_back(std::move(condition));
    return *this;
}

Transition& Transition::On(std::string_view triggerParameter) {
    // There is room for one trigger, so a second call replaces the first, whereas When and If add
    // up.
    trigger = owner.ParameterIndex(triggerParameter, Kind::Trigger);
    return *this;
}

Transition& Transition::AtEnd() {
    atEnd = true;
    return *this;
}

Transition& Transition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

Transition& Transition::Restarts() {
    restarts = true;
    return *this;
}

AnimatorController& AnimatorController::Bool(std::string name, bool initial) {
    parameters.push_back({std::move(name), Kind::Bool, initial ? 1.0f : 0.0f});
    return *this;
}

AnimatorController& AnimatorController::Float(std::string name, float initial) {
    parameters.push_back({std::move(name), Kind::Float, initial});
    return *this;
}

AnimatorController& AnimatorController::Int(std::string name, int initial) {
    // Every kind is stored as a float, so an int beyond 16,777,216 can be rounded.
    parameters.push_back({std::move(name), Kind::Int, static_cast<float>(initial)});
    return *this;
}

AnimatorController& AnimatorController::Trigger(std::string name) {
    parameters.push_back({std::move(name), Kind::Trigger, 0});
    return *this;
}

State& AnimatorController::AddState(std::string name, Clip clip) {
    return states.emplace_back(*this, std::move(name), std::move(clip));
}

Transition& AnimatorController::From(std::string_view from, std::string_view to) {
    return transitions.emplace_back(*this, StateIndex(from), StateIndex(to));
}

Transition& AnimatorController::FromAny(std::string_view to) {
    return transitions.emplace_back(*this, kAnyState, StateIndex(to));
}

AnimatorController& AnimatorController::Choose(Chooser newChooser, float fade) {
    chooser = std::move(newChooser);
    chooserFade = fade;
    return *this;
}

AnimatorController& AnimatorController::Overlay(Clip clip, Condition when, float fade) {
    overlays.push_back({std::move(clip), std::move(when), fade});
    return *this;
}

int AnimatorController::ParameterIndex(std::string_view name, Kind kind) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].kind == kind && parameters[i].name == name) return static_cast<int>(i);
    }
    // Indexed by the value of Kind, so the order must match the enum: Kind::Int is 2 and gives
    // "int".
    constexpr std::array kKindNames{"bool", "float", "int", "trigger"};
    throw std::invalid_argument(
        fmt::format("The animator has no {} parameter \"{}\"", kKindNames[static_cast<std::size_t>(kind)], name));
}

int AnimatorController::StateIndex(std::string_view name) const {
    // The first match wins, so a later state with a repeated name cannot be reached by name.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    throw std::invalid_argument(fmt::format("The animator has no state \"{}\"", name));
}

}  // namespace engine
