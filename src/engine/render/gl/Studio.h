#pragma once

#include <list>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/ScenePainter.h"

namespace engine {

/// Draws the pictures that the interface shows: live previews and thumbnails of models. Both are drawn at twice their
/// size and halved, which smooths their edges against a clear background too.
class Studio {
public:
    explicit Studio(ScenePainter& scenePainter) : painter(scenePainter) {}

    void DrawPreview(const DrawList& list, View view, const std::shared_ptr<RenderTexture>& texture, float seconds);
    /// A square, premultiplied picture that the model fills, seen from its front turned by `yaw` and from `pitch`
    /// degrees above. Leaves the framebuffer and the viewport as it found them.
    Bitmap Thumbnail(const Model& model, float yaw, float pitch, int side);

private:
    /// A picture and the larger one that it is made from.
    struct Easel {
        Easel(int width, int height);
        Target large;
        Target picture;
    };
    struct Preview {
        Preview(const std::shared_ptr<RenderTexture>& shown) : owner(shown), easel(shown->width, shown->height) {}
        std::weak_ptr<RenderTexture> owner;
        Easel easel;
    };

    void Draw(const DrawList& list, View view, const Easel& easel, float seconds);

    ScenePainter& painter;
    std::list<Preview> previews;
};

}  // namespace engine
