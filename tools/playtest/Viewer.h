#pragma once

#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace playtest {

/// Draws the running game with no window, for pictures and benchmarks. It lives no longer than the engine.
class Viewer {
public:
    using Frame = engine::RenderStats;

    /// Returns when the frame is completely drawn.
    Frame Draw();
    /// Draws the game as it stands.
    void SavePng(const std::string& path);

private:
    engine::Window window{engine::Window::Offscreen{}};
    engine::Renderer renderer;
};

}  // namespace playtest
