/*
 * Wraps a framebuffer with a colour buffer and, for some kinds, depth. Multisampled targets hold
 * their colour in a renderbuffer and have to be copied to another framebuffer before they can be
 * sampled or read, while the other kinds draw straight into a texture. Construction, binding and
 * copying all change the current framebuffer and do not restore it.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

namespace engine {
namespace {

/// Every OpenGL ES 3.0 driver offers this many.
constexpr GLsizei kSamples = 4;

// Attaches to whatever framebuffer is bound. Zero samples give plain storage, so one function
// serves both cases.
GLuint AttachBuffer(GLenum attachment, GLenum format, GLsizei samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint AttachTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Repeating would let linear filtering mix in pixels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

Target::Target(int pixelsWide, int pixelsHigh, Kind kind) : width(pixelsWide), height(pixelsHigh) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLsizei count = kind == Kind::Multisampled ? kSamples : 0;
    if (count > 0) {
        samples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, count, width, height);
    } else {
        texture = AttachTexture(width, height);
    }
    // Depth takes the same sample count as colour, without which the framebuffer would be
    // incomplete.
    if (kind != Kind::ColorOnly) depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, count, width, height);
}

Target::~Target() {
    // Names that are 0 are ignored, so buffers that a kind does not have need no check.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &samples);
    glDeleteTextures(1, &texture);
}

void Target::ShareDepthOf(const Target& other) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The buffer still belongs to `other`; `depth` is left alone so that it is not deleted twice.
    // The sample counts of both targets must agree.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, other.depth);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void Target::CopyTo(GLuint destination, int toWidth, int toHeight, GLbitfield buffers) const {
    // The scissor would clip the copy. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Resolving samples needs equal sizes, and depth can be copied only with nearest filtering, so
    // linear is kept for colour that changes size.
    glBlitFramebuffer(0, 0, width, height, 0, 0, toWidth, toHeight, buffers,
                      Measures(toWidth, toHeight) ? GL_NEAREST : GL_LINEAR);
}

// Works for targets with a texture; OpenGL ES refuses to read pixels from a multisampled
// framebuffer.
Bitmap Target::Read() const {
    const int stride = width * 4;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(stride * height))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // OpenGL delivers the bottom row first, so rows are swapped from the outside in. Of five rows,
    // 0 trades with 4 and 1 with 3, and the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = bitmap.rgba.begin() + row * stride;
        std::swap_ranges(upper, upper + stride, bitmap.rgba.begin() + (height - 1 - row) * stride);
    }
    return bitmap;
}

}  // namespace engine
