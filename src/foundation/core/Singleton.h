#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace foundation {

/// What sets the kinds of singleton apart.
struct SingletonRules {
    bool createsWhenMissing = false;
    bool reportsSecondCopy = false;
    bool survivesSceneLoads = false;
};

namespace detail {
engine::Object& CreateSingletonObject(const std::type_info& type);
void ReportSecondCopy(const engine::Component& first);
}  // namespace detail

/// A component of which there is one, reached as `T::Instance()`. Derive from one of the four aliases below. A second
/// copy destroys its whole object as soon as it is created, and gets no other call than `OnDestroy`.
///
/// `OnCreate` is taken by that check: override `OnCreateInstance` instead. `Base` is the component to extend.
template <class T, SingletonRules kRules, class Base = engine::Component>
class BasicSingleton : public Base {
public:
    /// The one instance. Empty when there is none, unless this kind creates it. Cheap enough for every frame.
    static engine::Ref<T> Instance() {
        if (const engine::Ref<T> existing = Existing()) return existing;
        if constexpr (kRules.createsWhenMissing) return detail::CreateSingletonObject(typeid(T)).template Add<T>();
        return nullptr;
    }

    /// Like Instance, but never creates one.
    static engine::Ref<T> Existing() {
        if (instance) return instance;
        // It may be asked for before its own creation call, by a builder, a finder or another's creation call.
        for (BasicSingleton* copy : copies) {
            if (copy->Self().ActiveInHierarchy() && !copy->IsDoomed()) return static_cast<T*>(copy);
        }
        return nullptr;
    }

protected:
    BasicSingleton() { copies.push_back(this); }
    ~BasicSingleton() override { std::erase(copies, this); }

    /// The creation call of the copy that has become the instance.
    virtual void OnCreateInstance() {}

    void OnCreate() final {
        if (instance && !instance->IsDoomed() && &instance->Self() != &this->Self()) {
            if (kRules.reportsSecondCopy) detail::ReportSecondCopy(*instance);
            this->Self().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        if (kRules.survivesSceneLoads) this->Self().KeepAcrossScenes();
        Base::OnCreate();
        OnCreateInstance();
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::vector<BasicSingleton*> copies;
};

/// A scene's manager: there only if the scene has one. A second copy is an error.
template <class T, class Base = engine::Component>
using MoskSingleton = BasicSingleton<T, SingletonRules{.reportsSecondCopy = true}, Base>;

/// A scene's manager that is created, on an object "Singleton_<type>", when it is first asked for.
template <class T, class Base = engine::Component>
using Singleton = BasicSingleton<T, SingletonRules{.createsWhenMissing = true, .reportsSecondCopy = true}, Base>;

/// Like MoskSingleton, but a second copy goes without a word.
template <class T, class Base = engine::Component>
using QuietSingleton = BasicSingleton<T, SingletonRules{}, Base>;

/// A service that outlives its scene. The copy that a later scene brings goes without a word.
template <class T, class Base = engine::Component>
using SingletonDontDestroyOnLoad = BasicSingleton<T, SingletonRules{.survivesSceneLoads = true}, Base>;

}  // namespace foundation
