/*
 * Asks `HasDrawn` before `Capture`, which throws when there is no frame.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Renderer.h"

namespace engine {

Bitmap Screenshot() {
    if (Renderer::Exists() && Renderer::Get().HasDrawn()) return Renderer::Get().Capture();
    return {1, 1, {0, 0, 0, 255}};
}

}  // namespace engine
