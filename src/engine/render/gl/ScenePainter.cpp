/*
 * Draws a view's models in an order that saves shading and lets translucent parts blend. Paint
 * updates the shadow map, clears the target, has Gather cull and add the parts to the batch, and
 * flushes it. Each part's group number holds its drawing rank and its shader variant, so GroupOf
 * settles the order, and the callback in Paint reads the same number to choose blending and
 * program. The shadow map works with the same batch and statistics, so its update has to come
 * before Gather adds anything.
 */
#include "engine/render/gl/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/PlacedPart.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

// The values index both `kVariantDefines` and `programs`, and have to fit into `kVariantBits`.
enum Variant : std::uint8_t { kPlain, kPattern, kWater, kShade };
constexpr std::array kVariantDefines{"", "#define PATTERN", "#define PATTERN\n#define WATER", "#define SHADE"};

// A batch group is a rank in the order of drawing, with the shader variant in its two lowest bits. Floors come first,
// since they are many pixels and few vertices, and the highest of them first, so that those below are never shaded.
constexpr int kVariantBits = 2;
// Floors take the ranks 0 to 200, well below the standing parts.
constexpr int kFirstFloorRank = 0;
constexpr int kStandingRank = 999;
constexpr int kShadeRank = 1000;
constexpr int kTranslucentRank = 1001;
constexpr float kHighestFloor = 0.1f;
constexpr float kFloorRanksPerMetre = 200.0f;
constexpr float kSmallestFloorReach = 1.5f;

constexpr float kSmallestPartPixels = 0.6f;
constexpr float kShadowStandOffTexels = 1.2f;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// The eye's position, or with w = 0 the direction toward an orthographic one.
Vec4 EyeOf(const View& view) {
    // This entry feeds depth into clip w, so it is 0 only without perspective. The view looks
    // along its +z axis, hence the minus for the way back to the eye.
    const Mat4 eyeToWorld = glm::inverse(view.worldToEye);
    return view.projection[2].w == 0.0f ? -eyeToWorld[2] : eyeToWorld[3];
}

std::uint16_t GroupOf(const PlacedPart& part, const PartInstance& instance, Pattern pattern, float alpha) {
    if (part.shape == Shape::Shade) return kShadeRank << kVariantBits | kShade;
    const glm::mat4x3& axes = instance.transform;
    // The highest point of the box around the part: each axis reaches up by the size of its y,
    // whichever way it points.
    const float top = axes[3].y + std::abs(axes[0].y) + std::abs(axes[1].y) + std::abs(axes[2].y);
    int rank = kStandingRank;
    if (alpha < 1.0f) {
        // Translucent parts write no depth, so what comes later is blended on top: water goes over
        // shades but under other translucent parts.
        rank = kTranslucentRank + (pattern == Pattern::Water ? 0 : 1);
    } else if (top < kHighestFloor && part.reach > kSmallestFloorReach) {
        // A patterned floor with its top at 0.05 gets rank 10 and so group 10 * 4 + 1 = 41; one
        // with its top at 0 gets rank 20 and follows.
        rank =
            kFirstFloorRank + static_cast<int>(std::lround(std::min(kHighestFloor - top, 1.0f) * kFloorRanksPerMetre));
    }
    const Variant variant = pattern == Pattern::Plain ? kPlain : pattern == Pattern::Water ? kWater : kPattern;
    return static_cast<std::uint16_t>(rank << kVariantBits | variant);
}

// Other passes leave their own state behind, as Frame::Smooth does with the depth test. Scissor
// and depth mask also limit glClear, so this has to run before it.
void ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void ScenePainter::Paint(const DrawList& list, const View& view, const Target& target, Shadows shadows, float seconds) {
    ResetState();
    if (shadows == Shadows::Cast) shadowMap.Update(list, view);

    target.Bind();
    const Vec3 background = Rgb(view.background) * view.background.a;
    glClearColor(background.x, background.y, background.z, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());

    Gather(list, view);
    const Lighting& light = view.lighting;
    batch.Flush(stats, [&](std::uint16_t group) {
        // Groups come in rising order, so after the first blended one no opaque part follows, and
        // the state is put back only after the flush.
        if (group >> kVariantBits >= kShadeRank) {
            glEnable(GL_BLEND);
            // Colour is weighted by alpha but alpha itself is not, which keeps the target
            // premultiplied: half-opaque white over empty leaves 0.5 in all four channels.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        // Uniforms belong to a program, so they are set anew for each group. GL ignores those that
        // a variant doesn't have.
        const Program& program = UseProgram(group & ((1 << kVariantBits) - 1));
        program.Set("worldToClip", view.projection * view.worldToEye);
        program.Set("worldToShadow", shadowMap.WorldToTexture());
        program.Set("eye", EyeOf(view));
        program.Set("towardViewer", -Vec3(glm::transpose(view.worldToEye)[2]));
        program.Set("towardSun", glm::normalize(light.towardSun));
        program.Set("sun", Rgb(light.sun));
        program.Set("shadowLoss", 1.0f - Rgb(light.shadow));
        program.Set("ambientAbove", Rgb(light.ambientAbove));
        program.Set("ambientBelow", Rgb(light.ambientBelow));
        // Without shadows the strength is 0, which cancels whatever the bound map returns.
        program.Set("shadowing", Vec2(shadows == Shadows::Cast, shadowMap.TexelMetres() * kShadowStandOffTexels));
        program.Set("seconds", seconds);
    });
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

RenderStats ScenePainter::TakeStats() { return std::exchange(stats, {}); }

void ScenePainter::Gather(const DrawList& list, const View& view) {
    const Mat4 worldToClip = view.projection * view.worldToEye;
    const Frustum frustum(worldToClip);
    // The last row of the matrix: its product with a point is clip w, which is the distance ahead
    // in perspective.
    const Vec4 toDistance = glm::transpose(worldToClip)[3];
    // A projection scale of 2 and a height of 1000 make one metre, seen from one metre away, 1000
    // pixels.
    const float pixelsAtOneMetre = view.projection[1].y * static_cast<float>(view.height) * 0.5f;
    const Vec4 eye = EyeOf(view);

    for (const DrawItem& item : list.Items()) {
        if (!(item.layerBit & view.layers) || !frustum.Touches(item.bounds)) continue;
        const float scale = LargestScale(item.transform);
        for (const PlacedPart& part : item.model->Parts()) {
            const Vec4 centre = item.transform * Vec4(part.transform[3], 1.0f);
            if (!frustum.Touches(Vec3(centre), part.reach * scale)) continue;
            // With those 1000 pixels, scale 1 and a distance of 10 this is 100, so a reach of 0.5
            // covers 50. The lower limit keeps centres beside or behind the eye from dividing by
            // zero or less.
            const float pixels = scale * pixelsAtOneMetre / std::max(glm::dot(toDistance, centre), 0.1f);
            if (part.reach * pixels < kSmallestPartPixels || (part.shape == Shape::Shade && !view.shades)) continue;

            const Surface& surface = part.paint.Get();
            const Color color = surface.color * item.tint;
            PartInstance instance{glm::mat4x3(item.transform * Mat4(part.transform)),
                                  part.rounding,
                                  part.taper,
                                  color.Packed(),
                                  surface.pattern == Pattern::Plain ? 0 : (surface.second * item.tint).Packed(),
                                  surface.glow,
                                  static_cast<float>(surface.pattern),
                                  1.0f / surface.size,
                                  item.casting == Casting::Cached ? 0.0f : 1.0f};
            MeshKind mesh = MeshKind::For(part.shape, part.curveRadius * pixels, part.edgeRadius * pixels);
            // Has to come before KeepNearHalf, which turns the axes from which GroupOf computes
            // the top.
            const std::uint16_t group = GroupOf(part, instance, surface.pattern, color.a);
            // A pattern carried by the part is laid out on its unspun points and would slide as
            // the eye moves.
            if (surface.pattern == Pattern::Plain) KeepNearHalf(mesh, instance, eye);
            batch.Add(group, mesh, instance);
        }
    }
}

// Compiles a variant when first needed. If that throws, the slot stays empty and the next call
// tries again.
const Program& ScenePainter::UseProgram(int variant) {
    const auto index = static_cast<std::size_t>(variant);
    std::optional<Program>& program = programs.at(index);
    if (!program) program.emplace(shaders::kPartVertex, shaders::kPartFragment, kVariantDefines.at(index));
    program->Use();
    return *program;
}

}  // namespace engine
