#include "engine/render/gl/ShadowMap.h"

#include "engine/render/PlacedPart.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
constexpr int kTileTexels = kSide / ShadowTiles::kPerSide;
/// Smaller parts would only speckle the map.
constexpr float kSmallestCasterTexels = 2.5f;

Mat4 ScaleThenMove(Vec3 scale, Vec3 offset) {
    return Mat4(glm::mat4x3(Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), Vec3(0, 0, scale.z), offset));
}

}  // namespace

ShadowMap::ShadowMap() : program(shaders::kPartVertex, shaders::kPartFragment, "#define CASTER") {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

Mat4 ShadowMap::WorldToTexture() const {
    return ScaleThenMove({Vec2(1.0f / ShadowTiles::kPerSide), 1.0f}, Vec3(0.0f)) * tiles.WorldToTiles();
}

float ShadowMap::TexelMetres() const { return tiles.TileMetres() / kTileTexels; }

void ShadowMap::Update(const DrawList& list, const View& view, PartBatch& batch, RenderStats& stats) {
    const std::vector<ShadowTiles::Run> stale = tiles.Refresh(list, view);
    if (stale.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 16.0f);
    program.Use();
    for (const ShadowTiles::Run run : stale) Draw(run, list, view, batch, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Draw(ShadowTiles::Run run, const DrawList& list, const View& view, PartBatch& batch,
                     RenderStats& stats) {
    const int left = ShadowTiles::Wrap(run.column) * kTileTexels;
    const int bottom = ShadowTiles::Wrap(run.row) * kTileTexels;
    glViewport(left, bottom, run.length * kTileTexels, kTileTexels);
    glScissor(left, bottom, run.length * kTileTexels, kTileTexels);
    glClear(GL_DEPTH_BUFFER_BIT);
    stats.shadowTiles += run.length;

    const Vec3 scale = 2.0f / Vec3(run.length, 1, 1);
    const Mat4 worldToClip = ScaleThenMove(scale, -1.0f - scale * Vec3(run.column, run.row, 0)) * tiles.WorldToTiles();
    const Frustum frustum(worldToClip);
    for (const DrawItem& item : list.Items()) {
        if (!ShadowTiles::Casts(item, view) || item.tint.a < 1.0f || !frustum.Touches(item.bounds)) continue;
        const float itemScale = LargestScale(item.transform);
        const float texelsPerMetre = itemScale / TexelMetres();
        for (const PlacedPart& part : item.model->Parts()) {
            if (!part.castsShadow || part.paint.Get().color.a < 1.0f) continue;
            if (part.reach * texelsPerMetre < kSmallestCasterTexels) continue;
            if (!frustum.Touches(Vec3(item.transform * Vec4(part.transform[3], 1)), part.reach * itemScale)) {
                continue;
            }
            PartInstance instance{};
            instance.transform = glm::mat4x3(item.transform * Mat4(part.transform));
            instance.rounding = part.rounding;
            instance.taper = part.taper;
            // Coarse meshes are enough, and lying inside the drawn ones they never shade their own surface.
            const float curveTexels = part.curveRadius * texelsPerMetre * 0.4f;
            const MeshKind mesh = MeshKind::For(part.shape, curveTexels, part.edgeRadius > 0.025f ? 2.0f : 0.0f);
            batch.Add(0, mesh, instance);
        }
    }
    batch.Flush(stats, [&](std::uint16_t) { program.Set("worldToClip", worldToClip); });
}

}  // namespace engine
