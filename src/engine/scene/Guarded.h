#pragma once

#include <exception>

#include "engine/Log.h"
#include "engine/scene/Component.h"

namespace engine {

/// Runs gameplay code on behalf of `owner`. A fault is logged with the object's path, and the frame goes on.
template <class Action>
void Guarded(const Component& owner, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        log::Error("{}: {}", owner.Self().Path(), error.what());
    }
}

}  // namespace engine
