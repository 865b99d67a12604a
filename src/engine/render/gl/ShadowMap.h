#pragma once

#include "engine/render/gl/PartBatch.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShadowTiles.h"

namespace engine {

/// The sun's shadows of everything that stands still, kept from frame to frame.
class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Draws the tiles in view that are out of date.
    void Update(const DrawList& list, const View& view, PartBatch& batch, RenderStats& stats);

    GLuint Texture() const { return texture; }
    Mat4 WorldToTexture() const;
    float TexelMetres() const;

private:
    void Draw(ShadowTiles::Run run, const DrawList& list, const View& view, PartBatch& batch, RenderStats& stats);

    ShadowTiles tiles;
    Program program;
    GLuint texture = 0;
    GLuint framebuffer = 0;
};

}  // namespace engine
