/*
 * Takes components through their life, from being added to being freed. New ones wait in `inert`
 * until the outermost build ends; then their finders run and Refresh makes the creation and enable
 * calls. Enabled ones wait again for RunFirstFrames, which moves them to the two update lists.
 * Dooming only marks and queues, and DestroyDoomed later makes the last calls and frees. The lists
 * hold Refs, which turn empty when their target goes, so sorting and the update phases drop empty
 * ones first.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Guarded.h"

namespace engine {
namespace {

int CountBranch(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children()) count += CountBranch(*child);
    return count;
}

}  // namespace

World::World() : root(new Object("", nullptr)) {}

World::~World() = default;

int World::ObjectCount() const { return CountBranch(*root) - 1; }

void World::SortByOrder(Components& components) {
    // Empty Refs must go first because the sort key dereferences each one. The stable sort keeps
    // components of equal order in the sequence they were added.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    const auto order = [](const Ref<Component>& component) { return component->Order(); };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

void World::Build(const std::function<void()>& build) {
    {
        // The destructor lowers the depth even when `build` throws; otherwise it would never reach
        // zero again and no later component would wake.
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } const nesting{++buildDepth};
        build();
    }
    // With two nested builds the inner one returns at depth 1 and wakes nothing; the outer one
    // returns at 0 and wakes the components of both.
    if (buildDepth == 0) WakeInert();
}

void World::Admit(Component& component) {
    inert.emplace_back(component);
    if (buildDepth == 0) WakeInert();
}

void World::WakeInert() {
    // The list is swapped out because a finder may add components, which would otherwise grow the
    // vector during the loops below.
    Components waking = std::exchange(inert, {});
    SortByOrder(waking);
    // Three separate passes: every finder in the batch has run before the first creation call, and
    // no component is still inert when another's creation call causes it to be refreshed.
    for (const auto& component : waking) Guarded(*component, [&] { component->OnFindReferences(); });
    for (const auto& component : waking) component->inert = false;
    for (const auto& component : waking) Refresh(*component);
}

void World::Refresh(Components& components) {
    SortByOrder(components);
    for (const auto& component : components) Refresh(*component);
}

void World::Refresh(Component& component) {
    if (component.inert) return;
    const Object& object = *component.self;
    if (!component.created && !component.doomed && object.activeInHierarchy) {
        // Flags change before the call they stand for, here and below, so a call that leads back
        // into Refresh does not repeat itself.
        component.created = true;
        Guarded(component, [&] { component.OnCreate(); });
    }

    // Read only after OnCreate, which may have disabled the component or hidden its object.
    const bool shouldRun = component.enabled && object.activeInHierarchy;
    if (component.running && !shouldRun) {
        component.running = false;
        Guarded(component, [&] { component.OnDisable(); });
    } else if (!component.running && shouldRun && !component.doomed) {
        component.running = true;
        // Disabling and enabling again before the first frame queues a component twice; the
        // `started` test in RunFirstFrames skips the second entry.
        if (!component.started) awaitingFirstFrame.emplace_back(component);
        Guarded(component, [&] { component.OnEnable(); });
    }
}

void World::RunFirstFrames() {
    if (awaitingFirstFrame.empty()) return;
    // A first-frame call may activate more objects; they start in this phase too.
    while (!awaitingFirstFrame.empty()) {
        Components starting = std::exchange(awaitingFirstFrame, {});
        SortByOrder(starting);
        for (const auto& component : starting) {
            // A component that is disabled at this point stays unstarted, so its next enabling
            // queues it again.
            if (component->started || !component->running || component->doomed) continue;
            component->started = true;
            updating.push_back(component);
            lateUpdating.push_back(component);
            Guarded(*component, [&] { component->OnFirstFrame(); });
        }
    }
    SortByOrder(updating);
    SortByOrder(lateUpdating);
}

void World::RunPhase(Components& list, void (Component::*call)(), bool Component::*wanted) {
    // A component whose `wanted` flag is false leaves the list for good, since RunFirstFrames adds
    // each one once. Disabled ones stay listed and are merely skipped.
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !((*component).*wanted); });
    for (const auto& listed : list) {
        Component& component = *listed;
        if (component.running && !component.doomed) Guarded(component, [&] { (component.*call)(); });
    }
}

void World::RunUpdates() { RunPhase(updating, &Component::OnUpdate, &Component::updates); }

void World::RunLateUpdates() { RunPhase(lateUpdating, &Component::OnLateUpdate, &Component::lateUpdates); }

void World::Doom(Component& component) {
    // The exchange yields the old flag, so dooming a component twice queues it once.
    if (std::exchange(component.doomed, true)) return;
    doomedComponents.emplace_back(component);
}

void World::Doom(Object& object) {
    if (!object.doomed) MarkDoomed(object);
}

void World::MarkDoomed(Object& object) {
    object.doomed = true;
    // An object is queued before its children, so deleting it first leaves their Refs empty for
    // DestroyDoomed to skip.
    doomedObjects.emplace_back(object);
    for (const auto& component : object.components) Doom(*component);
    for (Object* child : object.children) Doom(*child);
}

void World::DestroyDoomed() {
    // Everything is told before anything is freed. By index: the calls may doom more.
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        // This refers to the component, not to its slot in the vector, so it stays valid when a
        // call dooms more and the vector grows.
        Component& component = *doomedComponents[i];
        if (std::exchange(component.running, false)) Guarded(component, [&] { component.OnDisable(); });
        if (component.created) Guarded(component, [&] { component.OnDestroy(); });
    }
    for (const auto& component : std::exchange(doomedComponents, {})) {
        Object& object = *component->self;
        const Component* dying = component.Get();
        // Components of a doomed object are left to go with it in the next loop; only those doomed
        // singly are taken out of their object here.
        if (!object.doomed) std::erase_if(object.components, [&](const auto& held) { return held.get() == dying; });
    }
    for (const auto& doomed : std::exchange(doomedObjects, {})) {
        Object* object = doomed.Get();
        if (!object) continue;  // It went with its parent.
        object->Detach();
        delete object;
    }
}

void World::Clear(bool everything) {
    // A destruction call may create objects; they belong to the scene that is ending.
    for (bool found = true; found;) {
        found = false;
        for (Object* object : root->children) {
            if (object->kept && !everything) continue;
            // Dooming leaves the list of children as it is, so the loop can go on; freeing waits
            // until it has ended. Passes repeat until one finds nothing left to doom.
            Doom(*object);
            found = true;
        }
        DestroyDoomed();
    }
}

void World::NotifyCreated(const std::function<void(Component&)>& call) {
    // Inactive objects are included, so a component that was created and then hidden still hears
    // the call, while one never created does not.
    Components components = root->GetAllInChildren<Component>(Search::IncludeInactive);
    SortByOrder(components);
    for (const auto& component : components) {
        if (component->created && !component->doomed) Guarded(*component, [&] { call(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyCreated([&](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyCreated([&](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    NotifyCreated([](Component& component) { component.OnQuit(); });
}

void World::NotifySceneChange(const SceneChange& change) {
    NotifyCreated([&](Component& component) { component.OnSceneChange(change); });
}

}  // namespace engine
