/*
 * Draws offscreen frames, returning render statistics once a frame is finished or saving a PNG.
 */
#include "playtest/Viewer.h"

namespace playtest {

Viewer::Frame Viewer::Draw() {
    renderer.Draw();
    renderer.Finish();
    return renderer.Stats();
}

void Viewer::SavePng(const std::string& path) {
    renderer.Draw();
    renderer.Capture().SavePng(path);
}

}  // namespace playtest
