/*
 * Runs coroutines across the game's steps. Start runs a new routine up to its first wait; Step
 * then resumes each one whose wait is over. Routines that await one another share the RoutineWait
 * of the started one, and the innermost writes there what to resume, so Step wakes it directly.
 * Stopping only sets a flag, and the frame lives until the end of a Step.
 */
#include "engine/timing/Routines.h"

#include <algorithm>

#include "engine/scene/Guarded.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Handle caller) const noexcept {
    // The links let the callee's end resume the caller, and let a destroyed caller take its callee
    // with it.
    caller.promise().callee = handle;
    handle.promise().caller = caller;
    handle.promise().wait = caller.promise().wait;
    return handle;
}

void Routine::await_resume() const {
    // The error is copied first because it lives in the frame destroyed below. The link is cleared
    // so that the caller's destructor doesn't destroy that frame again.
    const std::exception_ptr error = handle.promise().error;
    handle.promise().caller.promise().callee = nullptr;
    handle.destroy();
    if (error) std::rethrow_exception(error);
}

void Seconds::await_suspend(Routine::Handle routine) const {
    *routine.promise().wait = {.resume = routine,
                               .frame = Time::Frame(),
                               .until = (realTime ? Time::RealNow() : Time::Now()) + seconds,
                               .realTime = realTime};
}

void RoutineHandle::Stop() const {
    if (auto* routine = Routines::Get().Find(id)) routine->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto* routine = Routines::Get().Find(id);
    return routine && !routine->IsOver();
}

bool Routines::Running::IsOver() const {
    if (stopped || handle.done() || !owner || owner->IsDoomed()) return true;
    // Comparing the count also ends a routine whose object was hidden and shown again between two
    // steps.
    return !owner->Self().ActiveInHierarchy() || owner->Self().Deactivations() != deactivations;
}

bool Routines::Running::IsDue() const {
    return Time::Frame() > wait.frame && Time::Reached(wait.realTime ? Time::RealNow() : Time::Now(), wait.until);
}

void Routines::Running::Resume() {
    Guarded(*owner, [&] {
        // A condition that fails leaves the wait as it was, so it is asked again next step.
        if (wait.condition && !wait.condition(wait.subject)) return;
        wait.resume.resume();
        // The started routine has no caller to rethrow its error, so it is handed to Guarded here.
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    Running& running = *routines.emplace_back(std::make_unique<Running>());
    running.id = ++lastId;
    running.owner = owner;
    running.deactivations = owner.Self().Deactivations();
    running.handle = routine.handle;
    running.wait.resume = routine.handle;
    // Must be set before Resume, since the first wait writes through it. The pointer survives
    // growth of the list because each Running is allocated on its own.
    routine.handle.promise().wait = &running.wait;
    running.Resume();
    // Started on an inactive object: it got as far as its first wait, and must not wake up if the object is shown.
    if (running.IsOver()) running.stopped = true;
    return RoutineHandle(running.id);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner.Get() == &owner) routine->stopped = true;
    }
}

Routines::Running* Routines::Find(uint64_t id) const {
    const auto found = std::ranges::find(routines, id, [](const auto& routine) { return routine->id; });
    return found == routines.end() ? nullptr : found->get();
}

void Routines::Step() {
    // By index, since a routine may start others. Frames are freed only here, when none of them is executing.
    for (size_t i = 0; i < routines.size(); ++i) {
        Running& routine = *routines[i];
        if (!routine.IsOver() && routine.IsDue()) routine.Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace engine
