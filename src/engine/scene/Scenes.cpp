/*
 * Finds scenes in the catalogue and replaces the active one in two stages. A load only records
 * which entry is wanted, so a later request overrides an earlier one, and SwapIfAsked does the
 * actual work. A background load waits in `held` until AllowActivation copies it to `asked`.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/World.h"

namespace engine {

const SceneInfo& Scenes::Named(std::string_view nameOrPath) const {
    for (const SceneInfo& scene : catalogue) {
        // Without the check for an empty path, "" would match the first scene that has none.
        if (scene.name == nameOrPath || (!scene.path.empty() && scene.path == nameOrPath)) return scene;
    }
    throw std::out_of_range(fmt::format("There is no scene \"{}\"", nameOrPath));
}

void Scenes::Load(std::string_view nameOrPath) { Get().asked = &Get().Named(nameOrPath); }

void Scenes::Load(int index) {
    Scenes& scenes = Get();
    const auto found = std::ranges::find(scenes.catalogue, index, &SceneInfo::index);
    if (found == scenes.catalogue.end()) throw std::out_of_range(fmt::format("There is no scene {}", index));
    scenes.asked = &*found;
}

// Scenes are code, so there is nothing to stream in: a background load is ready as soon as it is asked for.
void Scenes::LoadInBackground(std::string_view nameOrPath) { Get().held = &Get().Named(nameOrPath); }

void Scenes::AllowActivation() {
    if (Get().held) Get().asked = Get().held;
}

float Scenes::BackgroundProgress() {
    const Scenes& scenes = Get();
    if (!scenes.held) return 0;
    return scenes.asked == scenes.held ? 1 : 0.9f;
}

bool Scenes::SwapIfAsked() {
    if (!asked) return false;
    // Emptied before any callback or build code runs, so a load requested during the swap is kept
    // for the next call.
    const SceneInfo& next = *std::exchange(asked, nullptr);
    held = nullptr;

    World& world = World::Get();
    world.NotifySceneChange({active.index, next.index});
    world.Clear(false);
    Time::SetScale(1);
    active = next;
    world.Build(next.build);
    world.DestroyDoomed();
    return true;
}

}  // namespace engine
