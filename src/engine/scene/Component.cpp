/*
 * Forwards a component's requests to the services that keep the matching state: the world for
 * enabling and destruction, and the routine, timer and tween services for work that runs later.
 * The component passes itself along each time, so that StopAllRoutines, CancelInvoke and
 * KillTweens can single out its own entries.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/timing/Routines.h"
#include "engine/timing/Timers.h"
#include "engine/timing/Tweens.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    World::Get().Refresh(*this);
}

void Component::Destroy() { World::Get().Doom(*this); }

RoutineHandle Component::Start(Routine routine) { return Routines::Get().Start(*this, routine); }

void Component::StopAllRoutines() { Routines::Get().StopAll(*this); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> action) {
    // The empty interval is all that sets a single call apart from a repeating one.
    Timers::Get().Add(*this, name, delay, std::nullopt, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> action) {
    Timers::Get().Add(*this, name, delay, interval, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Timers::Get().Cancel(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return Timers::Get().IsPending(*this, name); }

TweenHandle Component::Play(Tween tween) { return Tweens::Get().Play(*this, std::move(tween)); }

void Component::KillTweens() { Tweens::Get().KillOwnedBy(*this); }

}  // namespace engine
