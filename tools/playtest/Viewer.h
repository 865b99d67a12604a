#pragma once

#include <string>

#include "engine/math/Math.h"

namespace playtest {

/// Draws the running game with no window, for pictures and benchmarks. It lives no longer than the engine.
class Viewer {
public:
    struct Frame {
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit Viewer(engine::Vec2 size);
    ~Viewer();

    /// Returns when the frame is completely drawn.
    Frame Draw();
    void SavePng(const std::string& path);
};

}  // namespace playtest
