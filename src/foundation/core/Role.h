#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace foundation {

/// Base of an interface that one component of the running scene implements, whichever mode that scene is. Deriving
/// from the interface is all the wiring it takes: shared code then finds the component as `T::Current()`.
template <class T>
class Role {
public:
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    /// Empty in a scene where nothing plays this role.
    static engine::Ref<T> Current() { return players.empty() ? nullptr : static_cast<T*>(players.front()); }

protected:
    Role() { players.push_back(this); }
    virtual ~Role() { std::erase(players, this); }

private:
    static inline std::vector<Role*> players;
};

}  // namespace foundation
