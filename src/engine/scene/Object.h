#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Component;

/// Whether a search looks inside inactive objects.
enum class Search { ActiveOnly, IncludeInactive };
enum class TriggerPhase { Enter, Stay, Exit };
/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene tree: a pose, children and components.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    /// 0 to 31; cameras choose which layers they draw.
    int layer = 0;

    /// A new top-level object of the active scene.
    static Object& Create(std::string name, Vec3 position = {});
    ~Object() override;

    /// A new last child, on this object's layer.
    Object& AddChild(std::string childName, Vec3 localPosition = {}, float yaw = 0);
    Object* Parent() const;
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Don't add or move children while walking this; walk a copy.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// These two throw when there is no such child. A path is names joined by '/'.
    Object& Child(int index) const;
    Object& Child(std::string_view path) const;
    /// Null when there is no such child, active or not.
    Object* FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one, active or not.
    Object* FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last sibling.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    std::string Path() const;

    bool HasTag(std::string_view other) const { return tag == other; }
    void SetLayerRecursively(int value);

    /// Runs the creation, enable or disable calls of the whole branch before it returns.
    void SetActive(bool value);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Changes whenever the object stops being active, even if it is shown again within the step.
    uint32_t Deactivations() const { return deactivations; }

    /// The branch is destroyed at the end of the step and gets no update or trigger call until then.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Lets this object's top-level ancestor survive scene loads.
    void KeepAcrossScenes();
    /// Set on a top-level object that survives scene loads.
    bool IsKeptAcrossScenes() const { return kept; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees);

    const Mat4& LocalToWorld() const {
        if (poseStale) RefreshPose();
        return localToWorld;
    }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have: lets a cache skip what stands still.
    uint32_t PoseRevision() const {
        if (poseStale) RefreshPose();
        return poseRevision;
    }

    /// While a scene or a template is being built the component stays inert, so its fields can be filled in peace.
    /// At any other time its creation and enable calls run at once (see `Build` in Template.h).
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T` (which may be an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) Tracked::ThrowEmpty(typeid(T*));
        return *match;
    }

    /// Looks at this object, then up through its ancestors.
    template <class T>
    T* GetInParents() const {
        if (T* match = Get<T>()) return match;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    /// Looks at this object, then depth-first through its descendants.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : children) {
            if (!child->IsSearched(search)) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

    /// For the physics: passes a trigger call to this object's running components.
    void NotifyTrigger(TriggerPhase phase, Collider& other);

private:
    friend class World;

    Object(std::string name, Object* parent);
    void Adopt(Component* component);
    void Detach();
    void MarkMoved();
    void RefreshPose() const;
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    bool IsSearched(Search search) const { return !doomed && (activeSelf || search == Search::IncludeInactive); }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Object* child : children) {
            if (child->IsSearched(search)) child->Collect(found, search);
        }
    }

    Object* parent = nullptr;
    std::vector<Object*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool kept = false;
    mutable bool poseStale = true;
    uint32_t deactivations = 0;
    mutable uint32_t poseRevision = 0;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Quat worldRotation;
    mutable Mat4 localToWorld{1};
};

}  // namespace engine
