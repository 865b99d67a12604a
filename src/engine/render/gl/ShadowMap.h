#pragma once

#include "engine/render/gl/PartBatch.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShadowTiles.h"

namespace engine {

/// The sun's shadows. Those of everything that stands still are kept from frame to frame; each frame takes a copy of
/// them and adds only the larger parts of whatever moves.
class ShadowMap {
public:
    ShadowMap(PartBatch& partBatch, RenderStats& frameStats);

    void Update(const DrawList& list, const View& view);

    GLuint Texture() const { return live.texture; }
    Mat4 WorldToTexture() const;
    float TexelMetres() const;

private:
    struct Sheet {
        Sheet();
        ~Sheet();
        Sheet(const Sheet&) = delete;
        Sheet& operator=(const Sheet&) = delete;

        GLuint texture = 0;
        GLuint framebuffer = 0;
    };

    void Draw(const ShadowTiles::Block& block, Casting casters, const DrawList& list, const View& view);

    PartBatch& batch;
    RenderStats& stats;
    ShadowTiles tiles;
    Program program;
    Sheet cached;
    Sheet live;
};

}  // namespace engine
