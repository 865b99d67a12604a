/*
 * Turns quads into vertices on the processor and sends them to OpenGL in batches. Begin notes the
 * viewport and resets the clip and counts, Add appends four vertices for a quad that may be
 * visible, and Flush uploads and draws the waiting list. One program, texture and clip hold for
 * the whole list, so a change of one of them flushes first. Whoever adds quads has to end with
 * Flush, since Begin neither draws nor drops what still waits.
 */
#include "engine/render/canvas/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/render/canvas/DistanceField.h"

namespace engine {
namespace {

// Indices are 16 bits wide: 4096 quads use 16384 vertices, well within the 65536 they can address.
constexpr size_t kMaxQuads = 4096;
/// Without a graphics card the texture look-up is half of a pixel's cost. A box that covers this share of the screen
/// is worth a call of its own, with the program that has none.
constexpr float kLargeShare = 0.03f;
const std::array<Vec2, 4> kCorners{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};

// Colours are multiplied by alpha before they are interpolated, so a gradient towards a clear
// colour does not pick up its hue.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 inPointAndCuts;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec4 inOptions;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inBorderColor;
out vec4 pointAndCuts;
out vec4 color;
flat out vec4 shape;
flat out vec4 options;
flat out vec4 borderColor;
void main() {
    gl_Position = position;
    pointAndCuts = inPointAndCuts;
    shape = inShape;
    options = inOptions;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    borderColor = vec4(inBorderColor.rgb * inBorderColor.a, inBorderColor.a);
})";

static_assert(Atlas::kSide == 2048 && distance_field::kReach == 14, "The fragment shader repeats these.");

// The edge is a signed distance, negative inside. A field's alpha of 0.5 lies on the outline, and
// 28 is twice the reach, so 0.75 gives -7 texels. Subtracting the radius rounds a box's corners or
// grows a field. The texture is read outside of the branches because implicit derivatives are
// undefined in non-uniform control flow.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec4 pointAndCuts;
in vec4 color;
flat in vec4 shape;    // half width, half height, radius, border
flat in vec4 options;  // source, blur, 1 to paint on either side of the cuts, grey
flat in vec4 borderColor;
out vec4 result;
void main() {
    vec2 point = pointAndCuts.xy;
    vec4 change = fwidth(pointAndCuts);
    float pixel = 0.5 * (change.x + change.y);
    vec2 corner = abs(point) - shape.xy + shape.z;
    float edge = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0);
#ifdef TEXTURED
    bool isBox = options.x < 0.5;
    vec4 texel = texture(atlas, point * (isBox ? 0.0 : 1.0 / 2048.0), -0.4);
    if (!isBox) edge = (0.5 - texel.a) * 28.0;
#endif
    edge -= shape.z;
    float cover = smoothstep(0.0, 1.0, 0.5 - edge / max(pixel * 1.3, options.y));
    float within = shape.w > 0.0 ? clamp(0.5 - (edge + shape.w) / pixel, 0.0, 1.0) : 1.0;
    vec4 paint = mix(borderColor, color, within) * cover;
#ifdef TEXTURED
    if (options.x > 1.5) paint = texel * color;
#endif
    vec2 cuts = clamp(0.5 + pointAndCuts.zw / max(change.zw, 1e-5), 0.0, 1.0);
    paint *= options.z > 0.5 ? min(cuts.x + cuts.y, 1.0) : min(cuts.x, cuts.y);
    vec3 grey = dot(paint.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.95, 0.94, 1.0);
    result = vec4(mix(paint.rgb, grey, options.w), paint.a);
})";

void Describe(GLuint index, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, 4, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

QuadBatch::QuadBatch(unsigned atlasTexture)
    : anyProgram(kVertexShader, kFragmentShader, "#define TEXTURED"),
      boxProgram(kVertexShader, kFragmentShader),
      texture(atlasTexture) {
    std::vector<std::uint16_t> indices;
    for (size_t quad = 0; quad < kMaxQuads; ++quad) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    // The vertex array records this binding, so it has to be bound first. The attribute pointers
    // below likewise record the current array buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    Describe(0, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, pointAndCuts));
    Describe(2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, shape));
    Describe(3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, options));
    Describe(4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Describe(5, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, borderColor));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

void QuadBatch::Begin(bool testDepth) {
    GLint area[4];
    glGetIntegerv(GL_VIEWPORT, area);
    viewport = Vec2(area[2], area[3]);
    depthTested = testDepth;
    clip = {};
    drawCalls = triangles = 0;
}

float QuadBatch::PixelSize(const Pen& pen) const {
    // An axis is length / 2w pixels long, so the inverse is the units to a pixel: a length of 4
    // with w = 1 gives 0.5. The lower bound avoids a division by zero when the plane is seen
    // edge-on.
    const float shorter =
        std::min(glm::length(Vec2(pen.toClip[0]) * viewport), glm::length(Vec2(pen.toClip[1]) * viewport));
    return 2.0f * pen.toClip[2].w / std::max(shorter, 1e-3f);
}

void QuadBatch::Add(const Pen& pen, const Quad& quad) {
    if (quad.half.x <= 0.0f || quad.half.y <= 0.0f) return;
    const bool isBox = quad.source == Quad::Source::Box;
    // A box's edge fades outside of it; fields and pictures bring their own margin.
    const Vec2 half = isBox ? quad.half + quad.blur + std::min(PixelSize(pen), 20.0f) : quad.half;

    const Vec4 centre = pen.toClip[2];
    // The furthest a corner lies from the centre in each clip coordinate. The bounds are
    // multiplied by w because dividing by it could fail at zero. With centre.x 1.3, reach.x 0.2
    // and w 1, low.x is 1.1 - 1 = 0.1, and the quad is dropped.
    const Vec4 reach = glm::abs(pen.toClip[0]) * half.x + glm::abs(pen.toClip[1]) * half.y;
    const Vec2 low = Vec2(centre - reach) - clip.max * (centre.w + reach.w);
    const Vec2 high = Vec2(centre + reach) - clip.min * (centre.w + reach.w);
    if (low.x > 0.0f || low.y > 0.0f || high.x < 0.0f || high.y < 0.0f) return;

    // Clip space is 2w wide and reach is half an extent, so the product over w squared is a share
    // of the screen: 0.2 by 0.2 makes 0.04, which is large.
    const bool isLarge = reach.x * reach.y > kLargeShare * centre.w * centre.w;
    // A small box joins whichever program is in use, so it does not cost a call. Starting with
    // boxesOnly false, a small box, a large one, a small one and a letter make three calls: the
    // middle two share one.
    const bool wantsBoxesOnly = isBox && (boxesOnly || isLarge);
    if (wantsBoxesOnly != boxesOnly || vertices.size() == kMaxQuads * 4) Flush();
    boxesOnly = wantsBoxesOnly;

    // The distance formula needs a radius within the shorter half side: a box of half 50 by 20
    // with radius 30 gets 20, and so round ends.
    const float radius = isBox ? std::min({quad.radius, quad.half.x, quad.half.y}) : quad.radius;
    const Vec4 shape(quad.half, radius, quad.border);
    const Vec4 options(static_cast<float>(quad.source), 2.0f * quad.blur, pen.eitherSide, pen.grey);
    const std::uint32_t top = (quad.top * pen.tint).Packed();
    const std::uint32_t bottom = (quad.bottom * pen.tint).Packed();
    const std::uint32_t border = (quad.borderColor * pen.tint).Packed();
    for (const Vec2& corner : kCorners) {
        const Vec3 local(corner * half, 1.0f);
        const Vec2 texel = quad.cell.corner + quad.cell.size * (Vec2(corner.x, -corner.y) + 1.0f) / 2.0f;
        vertices.push_back({pen.toClip * local, Vec4(isBox ? Vec2(local) : texel, pen.toCuts * local), shape, options,
                            corner.y > 0.0f ? top : bottom, border});
    }
}

void QuadBatch::AddFrom(unsigned ownTexture, const Pen& pen, const Quad& quad) {
    Flush();
    // The flushes on both sides keep waiting atlas quads from being drawn with this texture, and
    // this quad from being drawn with the atlas.
    const unsigned atlas = std::exchange(texture, ownTexture);
    Add(pen, quad);
    Flush();
    texture = atlas;
}

void QuadBatch::SetClip(Bounds bounds) {
    Flush();
    clip = bounds;
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    // Every call sets its own state, since a thumbnail may have been drawn since the last.
    const glm::ivec2 low(glm::round((clip.min + 1.0f) / 2.0f * viewport));
    // glScissor rejects a negative size. Bounds from -0.5 to 0.5 in a viewport 800 wide give
    // pixels 200 to 600.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round((clip.max + 1.0f) / 2.0f * viewport)) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    Switch(GL_DEPTH_TEST, depthTested);
    // Quads can be hidden by the scene's depth but leave none of their own, so among themselves
    // their order decides what is on top.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    (boxesOnly ? boxProgram : anyProgram).Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    const auto quads = static_cast<GLsizei>(vertices.size() / 4);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
    triangles += quads * 2;
    vertices.clear();

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys this mask, so a later depth clear would do nothing if it stayed off.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
