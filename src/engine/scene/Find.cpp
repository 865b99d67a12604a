/*
 * Searches the scene depth-first from the world's root, by name or by tag.
 */
#include "engine/scene/Find.h"

namespace engine {
namespace {

Object* FindBelow(const Object& object, std::string Object::*field, std::string_view value) {
    for (Object* child : object.Children()) {
        // Skipping a child skips its whole branch, so an object below an inactive or doomed parent
        // is never returned.
        if (!child->ActiveSelf() || child->IsDoomed()) continue;
        if (child->*field == value) return child;
        if (Object* found = FindBelow(*child, field, value)) return found;
    }
    return nullptr;
}

}  // namespace

Object* FindByName(std::string_view name) { return FindBelow(World::Get().Root(), &Object::name, name); }

Object* FindByTag(std::string_view tag) { return FindBelow(World::Get().Root(), &Object::tag, tag); }

}  // namespace engine
