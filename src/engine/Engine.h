#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Scenes.h"
#include "engine/timing/DateTime.h"

namespace engine {

class Device;

/// Everything that a run depends on besides its input.
struct EngineConfig {
    std::string dataDir;
    /// Empty: found beside the executable.
    std::string assetDir;
    std::vector<SceneInfo> scenes;
    uint64_t seed = 1;
    /// When set, the calendar starts here and follows the steps instead of the device's clock.
    std::optional<DateTime> clockStart;
    Vec2 screenSize{540, 960};
    Device* device = nullptr;
};

/// The simulation: all services and the order of one step. It needs no window; a Renderer may look at it between
/// steps. Only one exists at a time.
class Engine {
public:
    explicit Engine(EngineConfig config);
    /// Tears the world down without the quit call, which is what a killed process loses.
    ~Engine();

    /// Builds the first scene at once. Throws when it can't be built.
    void Start(std::string_view scene);
    /// Moves the game on by 1/60 s, and commits to the save files what the step changed.
    void Step();

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

private:
    struct Services;

    void ChangeSceneIfAsked();
    void SyncStorage();

    std::unique_ptr<Services> services;
};

}  // namespace engine
