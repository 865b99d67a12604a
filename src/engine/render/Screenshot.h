#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// The screen as it was last drawn: `Screenshot().SavePng(path)`. While nothing draws it is a single black pixel, so
/// that the game runs the same either way.
Bitmap Screenshot();

}  // namespace engine
