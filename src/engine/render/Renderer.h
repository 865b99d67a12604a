#pragma once

#include <memory>

#include "engine/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderStats.h"

namespace engine {

/// Draws the running engine as it stands between two steps, and changes nothing in it. It needs a `Window`, shown or
/// not, to outlive it.
class Renderer : public Service<Renderer> {
public:
    /// Throws when a font is missing or the driver refuses a shader.
    Renderer();
    ~Renderer();

    /// Edges start out multisampled on a graphics card, and filtered on a software driver.
    void SetMultisampled(bool value);

    /// Draws previews, the main camera's picture and the interface, at the size of the engine's screen.
    void Draw();
    /// Copies the last frame into the window, ready for `Window::Present`.
    void CopyToWindow() const;
    /// Returns once the last frame is really drawn, for timing it.
    void Finish() const;
    bool HasDrawn() const { return stats.drawCalls > 0; }
    /// The last frame.
    Bitmap Capture() const;
    const RenderStats& Stats() const { return stats; }

private:
    struct Pipeline;

    bool multisampled;
    std::unique_ptr<Pipeline> pipeline;
    RenderStats stats;
};

}  // namespace engine
