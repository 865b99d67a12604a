#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Guarded.h"

namespace engine {

/// Something that components listen to, such as a click. A listener ends with the component that owns it.
template <class... Args>
class Signal {
public:
    void Connect(Component& owner, std::function<void(Args...)> action) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, std::move(action)});
    }

    template <class Owner, class Base>
    void Connect(Owner* owner, void (Base::*method)(Args...)) {
        Connect(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Disconnect(const Component& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.Get() == &owner; });
    }
    void Clear() { listeners.clear(); }

    void Emit(Args... args) const {
        // A copy, because a listener may connect or disconnect others.
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) Guarded(*listener.owner, [&] { listener.action(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> action;
    };

    std::vector<Listener> listeners;
};

}  // namespace engine
