#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/canvas/SpritePainter.h"

namespace engine {

class Canvas;
class Image;
class Object;
class Rect;
class Text;
struct View;

/// Paints the canvases that are showing onto the current framebuffer.
class CanvasPainter {
public:
    explicit CanvasPainter(DrawThumbnail drawThumbnail) : sprites(std::move(drawThumbnail)) {}

    /// Whether a solid backdrop covers the window, so that the scene behind it needn't be drawn.
    static bool HidesScene();

    /// Those in the world that `view` sees, against the depth that the scene has left.
    void PaintWorld(const View& view, RenderStats& stats);
    void PaintScreen(RenderStats& stats);

private:
    /// `pen` is in the object's own space.
    void PaintBranch(const Object& object, Pen pen);
    void PaintChildren(const Object& object, const Pen& pen);
    void PaintImage(const Image& image, Pen pen, Vec2 size);
    void PaintText(const Text& text, const Pen& pen, Vec2 size);
    void Finish(RenderStats& stats);

    SpritePainter sprites;
    bool onScreen = false;
};

}  // namespace engine
