#pragma once

#include <functional>
#include <vector>
#include "engine/scene/Component.h"

namespace foundation {

template <class T>
using Refs = std::vector<engine::Ref<T>>;

/// For OnFindReferences: the first `T` at or below the component's object, active or not; or empty.
template <class T>
engine::Ref<T> FindPart(const engine::Component& owner) {
    return owner.Self().GetInChildren<T>(engine::Search::IncludeInactive);
}

template <class T>
Refs<T> FindParts(const engine::Component& owner) {
    return owner.Self().GetAllInChildren<T>(engine::Search::IncludeInactive);
}

/// The first of the list that passes the test, or empty.
template <class T, class Test>
engine::Ref<T> FirstThat(const Refs<T>& list, Test test) {
    for (const auto& each : list) {
        if (std::invoke(test, *each)) return each;
    }
    return nullptr;
}

/// Shows or hides an object that the scene may have left out.
inline void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const Refs<engine::Object>& objects, bool shown) {
    for (const auto& object : objects) SetShown(object, shown);
}

}  // namespace foundation
