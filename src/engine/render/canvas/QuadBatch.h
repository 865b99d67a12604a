#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/canvas/Atlas.h"
#include "engine/render/canvas/Pen.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// One rectangle around a pen's origin, and what fills it.
struct Quad {
    enum class Source { Box, Field, Picture };

    Source source = Source::Box;
    Vec2 half{0.0f, 0.0f};
    Color top{};
    Color bottom{};
    /// The texels of a field or picture.
    Atlas::Cell cell{};
    /// A box's corner radius, or how far a field's shape is grown. Like `border` and `blur` it is in the pen's units
    /// for a box and in texels for a field.
    float radius = 0.0f;
    float border = 0.0f;
    Color borderColor{};
    float blur = 0.0f;
};

/// Collects the quads of the interface and draws them in order with as few calls as it can.
class QuadBatch {
public:
    /// A rectangle in clip space.
    struct Bounds {
        Vec2 min{-1.0f, -1.0f};
        Vec2 max{1.0f, 1.0f};
    };

    explicit QuadBatch(unsigned atlasTexture);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Starts on the current framebuffer and viewport.
    void Begin(bool depthTested);
    void Add(const Pen& pen, const Quad& quad);
    /// Draws a picture from a texture of its own, whose texels are addressed as if it were the atlas.
    void AddFrom(unsigned texture, const Pen& pen, const Quad& quad);
    /// Nothing is drawn outside of these bounds.
    void SetClip(Bounds bounds);
    Bounds Clip() const { return clip; }
    void Flush();

    /// Counted since `Begin`.
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }

private:
    struct Vertex {
        Vec4 position;
        Vec4 pointAndCuts;
        Vec4 shape;
        Vec4 options;
        std::uint32_t color;
        std::uint32_t borderColor;
    };

    /// The pen's units to one pixel, along its more shortened axis.
    float PixelSize(const Pen& pen) const;

    Program anyProgram;
    Program boxProgram;
    bool boxesOnly = false;
    unsigned vertexArray = 0;
    unsigned buffers[2]{};
    unsigned texture = 0;
    std::vector<Vertex> vertices;
    Vec2 viewport{1.0f, 1.0f};
    Bounds clip;
    bool depthTested = false;
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
