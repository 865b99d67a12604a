#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// Owns every object and makes the life-cycle calls. Gameplay uses Object, Find.h and Template.h instead.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The hidden parent of all top-level objects.
    Object& Root() { return *root; }
    int ObjectCount() const;

    /// Components added by `build` stay inert until it (or the outermost Build around it) returns.
    void Build(const std::function<void()>& build);

    void RunFirstFrames();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    /// Destroys the active scene's objects; the survivors too when `everything` is set.
    void Clear(bool everything);

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void NotifySceneChange(const SceneChange& change);

private:
    friend class Component;
    friend class Object;
    using Components = std::vector<Ref<Component>>;

    void Admit(Component& component);
    void WakeInert();
    /// Makes the creation, enable or disable call that a component's flags ask for, if any.
    void Refresh(Component& component);
    void Refresh(Components& components);
    void Doom(Object& object);
    void Doom(Component& component);
    void MarkDoomed(Object& object);
    void RunPhase(Components& list, void (Component::*call)(), bool Component::*wanted);
    void NotifyCreated(const std::function<void(Component&)>& call);
    static void SortByOrder(Components& components);

    std::unique_ptr<Object> root;
    int buildDepth = 0;
    Components inert;
    Components awaitingFirstFrame;
    Components updating;
    Components lateUpdating;
    Components doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
};

}  // namespace engine
