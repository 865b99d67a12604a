/*
 * Keeps the scene tree consistent while objects are created, moved between parents, switched on or
 * off and deleted. A parent owns its children through raw pointers; Detach only unlinks, so
 * SetParent and SetSiblingIndex insert the object again right after it. A change of activity first
 * updates the flags of the branch and then hands the affected components to World, which also
 * takes the requests for destruction and admits new components.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Guarded.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(std::string name, Object* parent) : name(std::move(name)), parent(parent) {
    if (!parent) return;
    parent->children.push_back(this);
    layer = parent->layer;
    activeInHierarchy = parent->activeInHierarchy;
    doomed = parent->doomed;
}

Object::~Object() {
    // A dying child doesn't unlink itself, which keeps this loop valid; an object deleted on its
    // own has to be detached first, or its parent keeps a dangling pointer.
    for (Object* child : children) delete child;
    while (!components.empty()) components.pop_back();
}

Object& Object::Create(std::string name, Vec3 position) {
    return World::Get().Root().AddChild(std::move(name), position);
}

Object& Object::AddChild(std::string childName, Vec3 position, float yaw) {
    auto* child = new Object(std::move(childName), this);
    child->localPosition = position;
    if (yaw != 0) child->localRotation = Yaw(yaw);
    return *child;
}

// Top-level objects hang from the world's hidden root, the only object without a parent.
Object* Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::Detach() { std::erase(parent->children, this); }

void Object::SetParent(Object* newParent, Keep keep) {
    if (!newParent) newParent = &World::Get().Root();
    if (newParent == parent) return;
    // A cycle would cut the branch off from the root and make upward walks such as Path endless.
    if (newParent->IsInside(*this)) throw std::logic_error(fmt::format("{} can't become its own descendant", Path()));

    // The world pose has to be read before the parent changes, because it is computed through the
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Detach();
    parent = newParent;
    parent->children.push_back(this);
    // The setters below mark nothing when the local values stay equal, yet the world pose may have
    // changed with the parent.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        const Vec3 inherited = parent->WorldScale();
        // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5. If the parent
        // is flat on one axis the division is impossible, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    if (parent->doomed) Destroy();
    // Comes last because it may run callbacks, which then find the new parent and pose in place.
    RefreshActive();
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

Object& Object::Child(std::string_view path) const {
    Object* child = FindChild(path);
    if (!child) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
    return *child;
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        // For "A/B/C" this compares "A" and leaves "B/C" for the child; without a slash the whole
        // string is compared.
        if (child->doomed || child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A miss doesn't end the search, since a later sibling of the same name may hold the rest
        // of the path.
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children) {
        if (child->doomed) continue;
        if (child->name == descendantName) return child;
        if (Object* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    Detach();
    // The index counts the siblings without this object: of three children two remain here, so 5
    // is clamped to 2, the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetLayerRecursively(int value) {
    layer = value;
    for (Object* child : children) child->SetLayerRecursively(value);
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

// Flags first, calls second: a callback sees the whole branch in its new state and may change the tree.
void Object::RefreshActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    World::Get().Refresh(affected);
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && parent->activeInHierarchy;
    // If the state stays the same here it does so in the whole branch, for instance below an
    // object whose own flag is off.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    if (!active) ++deactivations;
    for (const auto& component : components) affected.emplace_back(*component);
    for (Object* child : children) child->SpreadActive(affected);
}

void Object::Destroy() { World::Get().Doom(*this); }

void Object::KeepAcrossScenes() {
    if (Parent()) return parent->KeepAcrossScenes();
    kept = true;
}

void Object::Adopt(Component* component) {
    components.emplace_back(component);
    // Set before Admit, since creation calls that run from there may already use Self().
    component->self = this;
    component->doomed = doomed;
    World::Get().Admit(*component);
}

void Object::NotifyTrigger(TriggerPhase phase, Collider& other) {
    // By index: a callback may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        // This refers to the component and not to its slot in the vector, so it survives growth of
        // the vector during the callback.
        Component& component = *components[i];
        if (!component.running || component.doomed) continue;
        Guarded(component, [&] {
            switch (phase) {
                case TriggerPhase::Enter: return component.OnTriggerEnter(other);
                case TriggerPhase::Stay: return component.OnTriggerStay(other);
                case TriggerPhase::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}

}  // namespace engine
