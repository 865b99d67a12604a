/*
 * Prepares one of two ways to smooth edges, a multisample resolve or a filter pass, and whether
 * `filter` holds a program tells Smooth which to take.
 */
#include "engine/render/gl/Frame.h"

#include "engine/render/gl/Shaders.h"

namespace engine {

Frame::Frame(glm::ivec2 pixels, bool multisampled)
    : size(pixels),
      scene(size.x, size.y, multisampled ? Target::Kind::Multisampled : Target::Kind::WithDepth),
      finished(size.x, size.y, multisampled ? Target::Kind::WithDepth : Target::Kind::ColorOnly) {
    if (multisampled) return;
    finished.ShareDepthOf(scene);
    filter.emplace(shaders::kSmoothVertex, shaders::kSmoothFragment);
}

void Frame::Smooth() const {
    if (!filter) scene.CopyTo(finished.Framebuffer(), size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    finished.Bind();
    // The filter's triangle has a depth of its own, which the shared depth buffer could hide.
    glDisable(GL_DEPTH_TEST);
    if (!filter) return;
    filter->Use();
    filter->Set("pixel", 1.0f / Vec2(size));
    glBindTexture(GL_TEXTURE_2D, scene.Texture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
