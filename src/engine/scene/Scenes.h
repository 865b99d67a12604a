#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Service.h"

namespace engine {

/// One entry of the game's scene catalogue.
struct SceneInfo {
    int index = -1;
    std::string name;
    /// The longer name under which the scene can be loaded too; may be empty.
    std::string path;
    std::function<void()> build;
};

/// Knows the game's scenes and swaps them at the end of a step.
class Scenes : public Service<Scenes> {
public:
    explicit Scenes(std::vector<SceneInfo> catalogue) : catalogue(std::move(catalogue)) {}

    /// Asks for the scene to replace the active one at the end of this step. Throws when there is no such scene.
    static void Load(std::string_view nameOrPath);
    static void Load(int index);

    /// Like Load, but the swap is held back until AllowActivation, so that a loading screen can finish.
    static void LoadInBackground(std::string_view nameOrPath);
    static void AllowActivation();
    /// 0 without a background load, 0.9 while it is ready and held, 1 once it is allowed.
    static float BackgroundProgress();

    /// -1 and "" before the first scene.
    static int ActiveIndex() { return Get().active.index; }
    static const std::string& ActiveName() { return Get().active.name; }

    /// Carries out the load that was asked for, if any, and says whether it did.
    bool SwapIfAsked();

private:
    const SceneInfo& Named(std::string_view nameOrPath) const;

    std::vector<SceneInfo> catalogue;
    SceneInfo active;
    const SceneInfo* asked = nullptr;
    const SceneInfo* held = nullptr;
};

}  // namespace engine
