#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scenes.h"

namespace content {

/// The scene in which the program starts. It creates the services that outlive every other scene.
inline constexpr std::string_view kFirstScene = "Startup";

/// Every scene of the game.
std::vector<engine::SceneInfo> SceneCatalogue();

}  // namespace content
