/*
 * Paints models away from the main picture, either into textures that live on or into a bitmap
 * read back at once. Both ways go through Draw, which paints at twice the size and lets a filtered
 * copy shrink the result. Previews keep their easels between calls for as long as their texture
 * lives and keeps its size, while a thumbnail's easel lasts for one call.
 */
#include "engine/render/gl/Studio.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/PlacedPart.h"

namespace engine {
namespace {

// Applied to half the width, so the model fills about 96% of the picture.
constexpr float kThumbnailMargin = 1.04f;

/// The model's extent as the eye sees it, part by part, which is tighter than its turned bounds.
Extent SeenExtent(const Model& model, const Mat4& worldToEye) {
    Hull hull;
    for (const PlacedPart& part : model.Parts()) {
        if (part.shape != Shape::Shade) hull.Add(part.Bounds(worldToEye));
    }
    return hull.Bounds();
}

}  // namespace

// Only the large target is painted with depth; the other just receives the copy.
Studio::Easel::Easel(int width, int height)
    : large(width * 2, height * 2, Target::Kind::WithDepth), picture(width, height, Target::Kind::ColorOnly) {}

void Studio::Draw(const DrawList& list, View view, const Easel& easel, float seconds) {
    // Meshes are chosen for the larger picture, since these are looked at closely.
    const glm::ivec2 size(view.width, view.height);
    // The view is a copy, so the caller's size stays as it was.
    view.width *= 2;
    view.height *= 2;
    painter.Paint(list, view, easel.large, ScenePainter::Shadows::None, seconds);
    // At exactly half the size, linear filtering samples where four pixels meet and averages them
    // equally.
    easel.large.CopyTo(easel.picture.Framebuffer(), size.x, size.y);
}

void Studio::DrawPreview(const DrawList& list, View view, const std::shared_ptr<RenderTexture>& texture,
                         float seconds) {
    // A texture that has gone or changed its size gives up its easel here, so the search below
    // finds only easels that fit. The weak pointer lets textures go while their preview is still
    // listed.
    previews.remove_if([](const Preview& preview) {
        const auto owner = preview.owner.lock();
        return !owner || !preview.easel.picture.Measures(owner->width, owner->height);
    });
    auto preview = std::ranges::find(previews, texture, [](const Preview& one) { return one.owner.lock(); });
    if (preview == previews.end()) preview = previews.emplace(previews.end(), texture);
    Draw(list, view, preview->easel, seconds);
    // The easel keeps ownership of the handle, which therefore lasts no longer than the preview.
    texture->handle = preview->easel.picture.Texture();
}

Bitmap Studio::Thumbnail(const Model& model, float yaw, float pitch, int side) {
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());

    // A turn without a move is enough, since the projection below is centred on the model wherever
    // it lies.
    View view{.worldToEye = glm::mat4_cast(glm::inverse(Euler(pitch, 180.0f, 0.0f))), .width = side, .height = side};
    view.lighting.towardSun = {0.5f, 0.8f, 0.9f};
    // Lifted clear of the floor, near which everything is drawn darker.
    const Mat4 pose = Compose(kUp * (1.0f - model.Bounds().Min().y), Yaw(yaw), Vec3(1.0f));
    const Extent seen = SeenExtent(model, view.worldToEye * pose);
    // The larger half serves both ways to keep the picture square: 0.5 by 0.8 becomes 0.832 each
    // way. The tiny minimum avoids an empty projection, and the extra metre keeps the model off
    // the near and far planes.
    const Vec3 half(Vec2(std::max({seen.half.x, seen.half.y, 1e-3f}) * kThumbnailMargin), seen.half.z + 1.0f);
    const Vec3 low = seen.centre - half;
    const Vec3 high = seen.centre + half;
    view.projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z);
    view.shades = false;

    DrawList list;
    list.Add({&model, pose});
    const Easel easel(side, side);
    Draw(list, view, easel, 0.0f);
    // Must be read before the easel goes out of scope.
    Bitmap picture = easel.picture.Read();

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return picture;
}

}  // namespace engine
