#pragma once

#include "engine/scene/World.h"

/// Scene-wide searches, in tree order. They walk the whole scene: look once and keep a Ref, never every frame.
namespace engine {

template <class T>
T* Find(Search search = Search::ActiveOnly) {
    return World::Get().Root().GetInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return World::Get().Root().GetAllInChildren<T>(search);
}

/// The first active object of that name, or null.
Object* FindByName(std::string_view name);
/// The first active object with that tag, or null.
Object* FindByTag(std::string_view tag);

}  // namespace engine
