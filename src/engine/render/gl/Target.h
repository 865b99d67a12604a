#pragma once

#include <GLES3/gl3.h>

#include "engine/render/Bitmap.h"

namespace engine {

/// Something to draw into. Unless it is multisampled, its colour is a texture.
class Target {
public:
    enum class Kind { ColorOnly, WithDepth, Multisampled };

    Target(int pixelsWide, int pixelsHigh, Kind kind);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// Lets what is drawn here be hidden by what was drawn into `other`, which must be of the same size.
    void ShareDepthOf(const Target& other);
    /// Makes it the target of drawing, with a viewport over all of it.
    void Bind() const;
    /// Stretches the picture over the corner of another framebuffer; halving averages four pixels into one.
    void CopyTo(GLuint destination, int toWidth, int toHeight, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    Bitmap Read() const;

    bool Measures(int pixelsWide, int pixelsHigh) const { return width == pixelsWide && height == pixelsHigh; }
    GLuint Texture() const { return texture; }
    GLuint Framebuffer() const { return framebuffer; }

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint samples = 0;
    GLuint depth = 0;
};

}  // namespace engine
