#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps the named delayed and repeating calls of `Component::Invoke`.
class Timers : public Service<Timers> {
public:
    void Add(Component& owner, std::string_view name, float delay, std::optional<float> interval,
             std::function<void()> action);
    void Cancel(const Component& owner, std::string_view name);
    bool IsPending(const Component& owner, std::string_view name) const;
    void Step();

private:
    struct Timer {
        Ref<Component> owner;  // Emptied to cancel.
        std::string name;
        double due = 0;
        std::optional<float> interval;
        std::function<void()> action;

        bool Matches(const Component& other, std::string_view otherName) const {
            return owner.Get() == &other && (otherName.empty() || name == otherName);
        }
    };

    // A deque, so that a call may add timers without moving the one that is running.
    std::deque<Timer> timers;
};

}  // namespace engine
