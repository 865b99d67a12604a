/*
 * Renders the sun's depth into two sheets with the same layout. Update has the tile keeper name
 * the stale blocks, redraws those in the cached sheet, copies the blocks in view to the live sheet
 * and draws the moving casters over the copy. The matrix and texel size handed out follow the fit
 * made by the last Update, so they match the live sheet only after that call.
 */
#include "engine/render/gl/ShadowMap.h"

#include <algorithm>

#include "engine/render/PlacedPart.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
// Sixteen tiles a side leave 128 texels for each.
constexpr int kTileTexels = kSide / ShadowTiles::kPerSide;

/// How finely casters are drawn. Coarse meshes lie inside the ones on the screen, so they never shade their own
/// surface.
struct Fineness {
    /// Parts that reach less far, in metres, cast nothing.
    float smallestReach;
    /// Nor do those that are smaller than this share of their model's largest part.
    float smallestShare;
    /// Against a picture on the screen with pixels as large as the map's texels.
    float curves;
    // Edge radii above this get one bevel step.
    float smallestBevel;
};
constexpr Fineness kCachedFineness{0.05f, 0.0f, 0.5f, 0.025f};
constexpr Fineness kLiveFineness{0.15f, 0.45f, 0.22f, 0.12f};

Mat4 ScaleThenMove(Vec3 scale, Vec3 offset) { return Compose(offset, Quat(), scale); }

/// Left, bottom, right and top.
glm::ivec4 TexelsOf(const ShadowTiles::Block& block) {
    // Counts on blocks that stop at the map's edge: first (17, -1) with size (2, 1) wraps to (1,
    // 15) and gives texels 128, 1920, 384 and 2048.
    const glm::ivec2 corner(ShadowTiles::Wrap(block.first.x), ShadowTiles::Wrap(block.first.y));
    return glm::ivec4(corner, corner + block.size) * kTileTexels;
}

// Clearing ignores the viewport, so the scissor is what spares the neighbouring tiles. The live
// pass clears nothing and runs with the scissor test off, where clipping to the viewport is
// enough.
void Confine(const glm::ivec4& texels) {
    glViewport(texels.x, texels.y, texels.z - texels.x, texels.w - texels.y);
    glScissor(texels.x, texels.y, texels.z - texels.x, texels.w - texels.y);
}

}  // namespace

ShadowMap::Sheet::Sheet() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // With comparison on, linear filtering blends the results of neighbouring depth tests instead
    // of the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowMap::Sheet::~Sheet() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

ShadowMap::ShadowMap(PartBatch& partBatch, RenderStats& frameStats)
    : batch(partBatch), stats(frameStats), program(shaders::kPartVertex, shaders::kPartFragment, "#define CASTER") {}

// Results may pass 1: tile 17.5 gives 1.09375, which the texture's default repeat wrapping takes
// to 0.09375, the middle of column 1.
Mat4 ShadowMap::WorldToTexture() const {
    return ScaleThenMove({Vec2(1.0f / ShadowTiles::kPerSide), 1.0f}, Vec3(0.0f)) * tiles.WorldToTiles();
}

float ShadowMap::TexelMetres() const { return tiles.TileMetres() / kTileTexels; }

void ShadowMap::Update(const DrawList& list, const View& view) {
    program.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes casters away from the sun, further on steep slopes, so that lit surfaces do not shade
    // themselves.
    glPolygonOffset(1.5f, 16.0f);

    glBindFramebuffer(GL_FRAMEBUFFER, cached.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    for (const ShadowTiles::Block& block : tiles.Refresh(list, view)) {
        Confine(TexelsOf(block));
        glClear(GL_DEPTH_BUFFER_BIT);
        Draw(block, Casting::Cached, list, view);
        stats.shadowTiles += block.size.x * block.size.y;
    }
    // The scissor would clip the copies below as well.
    glDisable(GL_SCISSOR_TEST);

    // Only the draw side changes, so the cached sheet stays bound for reading. The copy overwrites
    // last frame's moving casters, which is why the live sheet is not cleared.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live.framebuffer);
    const std::vector<ShadowTiles::Block> inView = tiles.InView();
    for (const ShadowTiles::Block& block : inView) {
        const glm::ivec4 at = TexelsOf(block);
        glBlitFramebuffer(at.x, at.y, at.z, at.w, at.x, at.y, at.z, at.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    for (const ShadowTiles::Block& block : inView) {
        Confine(TexelsOf(block));
        Draw(block, Casting::Live, list, view);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Draw(const ShadowTiles::Block& block, Casting casters, const DrawList& list, const View& view) {
    // Stretches the block over clip space: with first 3 and size 2, tile 3 lands on -1 and tile 5
    // on 1. Depth goes from 0..1 to -1..1.
    const Vec3 toClip = 2.0f / Vec3(block.size, 1);
    const Mat4 worldToClip = ScaleThenMove(toClip, -1.0f - toClip * Vec3(block.first, 0)) * tiles.WorldToTiles();
    const Frustum frustum(worldToClip);
    const Fineness& fineness = casters == Casting::Live ? kLiveFineness : kCachedFineness;
    const Vec4 sun(view.lighting.towardSun, 0.0f);

    for (const DrawItem& item : list.Items()) {
        if (!item.Casts(casters, view.layers) || !frustum.Touches(item.bounds)) continue;
        const float scale = LargestScale(item.transform);
        // Needs a model with at least one part. If the largest reaches 1 m, the live pass skips
        // parts below 0.45 m.
        const float largest = std::ranges::max_element(item.model->Parts(), {}, &PlacedPart::reach)->reach * scale;
        const float smallest = std::max(fineness.smallestReach, largest * fineness.smallestShare);
        for (const PlacedPart& part : item.model->Parts()) {
            const float reach = part.reach * scale;
            if (reach < smallest || !part.castsShadow || part.paint.Get().color.a < 1.0f) continue;
            if (!frustum.Touches(Vec3(item.transform * Vec4(part.transform[3], 1)), reach)) continue;

            PartInstance instance{glm::mat4x3(item.transform * Mat4(part.transform)), part.rounding, part.taper};
            // With tiles of 1.8 m a radius of 0.5 m spans about 35.6 texels. The cached pass
            // halves that to 17.8, which picks 16 sides; the live pass takes 7.8 and gets 10.
            MeshKind mesh = MeshKind::For(part.shape, part.curveRadius * scale / TexelMetres() * fineness.curves, 0);
            if (part.edgeRadius > fineness.smallestBevel) mesh.edgeSteps = 1;
            KeepNearHalf(mesh, instance, sun);
            batch.Add(0, mesh, instance);
        }
    }
    // Each block has its own matrix and viewport, so its parts must be flushed before the next
    // block begins.
    batch.Flush(stats, [&](std::uint16_t) { program.Set("worldToClip", worldToClip); });
}

}  // namespace engine
