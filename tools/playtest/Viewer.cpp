#include "playtest/Viewer.h"

#include <stdexcept>

namespace playtest {

Viewer::Viewer(engine::Vec2) { throw std::runtime_error("This build can't draw"); }

Viewer::~Viewer() = default;

Viewer::Frame Viewer::Draw() { return {}; }

void Viewer::SavePng(const std::string&) {}

}  // namespace playtest
