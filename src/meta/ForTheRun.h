#pragma once

#include "foundation/core/Singleton.h"

namespace meta {

/// The base of what a panel remembers from one scene to the next, and forgets when the program ends.
template <class T>
using ForTheRun =
    foundation::BasicSingleton<T, foundation::SingletonRules{.createsWhenMissing = true, .survivesSceneLoads = true}>;

}  // namespace meta
