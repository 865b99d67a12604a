#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/timing/Routine.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"

namespace engine {

/// The two ends of a scene change. `from` is -1 before the first scene.
struct SceneChange {
    int from = -1;
    int to = -1;
};

/// A piece of behaviour on an Object. Every component has the same life:
///
///     OnFindReferences, OnCreate, OnEnable, OnFirstFrame, (OnUpdate, OnLateUpdate)..., OnDisable, OnDestroy
///
/// Its routines, delayed calls and tweens die with it, so their callbacks may capture `this`.
class Component : public Tracked {
public:
    ~Component() override = default;

    /// The object that carries this component. Not available in the constructor.
    Object& Self() const { return *self; }
    Vec3 Position() const { return self->Position(); }

    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }
    /// Removes this component alone, at the end of the step.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    /// Runs the routine up to its first wait now, and on from there until it ends or the object is deactivated.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` scaled seconds, also while the object is inactive. 0 is the next timer phase.
    void Invoke(std::string_view name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> action);
    template <std::derived_from<Component> T>
    void Invoke(std::string_view name, float delay, void (T::*method)()) {
        Invoke(name, delay, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    template <std::derived_from<Component> T>
    void InvokeRepeating(std::string_view name, float delay, float interval, void (T::*method)()) {
        InvokeRepeating(name, delay, interval, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    /// Cancels every pending call of that name; all of this component's calls when the name is empty.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name) const;

    /// Plays the tween until it ends, is killed, or this component or the tween's target is destroyed.
    TweenHandle Play(Tween tween);
    void KillTweens();

protected:
    /// Where this type stands in every phase: lower goes first, equals keep the order in which they were added.
    virtual int Order() const { return 0; }

    /// Once, when the scene or instance is fully built, also on inactive objects: look up partners here.
    virtual void OnFindReferences() {}
    /// Once, when the object is first active (even if the component is disabled).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first step in which the component is running.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Handles to everything that dies with it are still valid.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // These four reach every created component, active or not, before anything is torn down.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnSceneChange(const SceneChange& /*change*/) {}

private:
    friend class Object;
    friend class World;

    // A component that doesn't override one of these drops out of that phase at its first call.
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { lateUpdates = false; }

    Object* self = nullptr;
    bool enabled = true;
    bool inert = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool updates = true;
    bool lateUpdates = true;
};

}  // namespace engine
