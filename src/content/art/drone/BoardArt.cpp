/*
 * Builds the pieces of the board and its effects. Functions that return a Model only shape
 * geometry, with heights measured from a pad top at 0, while those that take an Object add
 * renderers or particles to it. Heights are stacked in small steps, so that thin layers lying on
 * each other do not fight for the same depth. The sizes of pads, rings and marks derive from one
 * radius, so changing it resizes them together, though the bull's-eye and the bars of the ban mark
 * have fixed sizes.
 */
#include "content/art/drone/BoardArt.h"

#include "content/art/Palette.h"
#include "content/art/drone/Lagoon.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"

namespace content::boardart {
namespace {

using namespace palette;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using lagoon::kSeaLevel;

// Radius of a pad's white rim, in which the top, the ring and the ban mark are fitted.
constexpr float kRadius = 0.68f;

// White, so that Blast can give it other colours through its particle style, while Poof uses it as
// it is.
Model Puff() {
    ModelBuilder puff;
    puff.Sphere({0, 0, 0}, 0.5f, Lit(kWhite));
    return puff.Build();
}

// Each stroke gets a child of its own, so that its offset can lift it above the stroke below. No
// points are set here; the line has no course until someone gives it one.
void AddStroke(Object& line, Vec3 offset, float width, Color color) {
    auto& stroke = line.AddChild("Stroke", offset).Add<engine::LineRenderer>();
    stroke.width = width;
    stroke.color = color;
}

}  // namespace

Model Pad() {
    ModelBuilder pad;
    pad.Disc({0, kSeaLevel + 0.03f, 0}, kRadius + 0.16f, Surface::Glowing(kWhite.WithAlpha(0.4f))).NoShadow();
    pad.Cylinder({0, -0.26f, 0}, kRadius - 0.03f, 0.3f, kWood).Bevel(0.06f);
    // Centred at -0.1 and 0.18 high, the rim ends at -0.01, just under the disc that PadTop lays
    // at 0.
    pad.Cylinder({0, -0.1f, 0}, kRadius, 0.18f, Lit(kWhite, 0.3f)).Bevel(0.08f);
    return pad.Build();
}

Model PadTop(Paint paint) {
    ModelBuilder top;
    top.Disc({0, 0, 0}, kRadius - 0.14f, paint);
    return top.Build();
}

Model Ring(Color color) {
    ModelBuilder ring;
    ring.Torus({0, 0, 0}, kRadius, 0.085f, Lit(color)).NoShadow();
    return ring.Build();
}

Model Target() {
    ModelBuilder target;
    target.Add(Ring(kRed));
    // Each smaller disc lies 0.01 above the larger one, or the colours would flicker through each
    // other.
    target.Disc({0, 0.01f, 0}, 0.5f, Lit(kRed));
    target.Disc({0, 0.02f, 0}, 0.34f, Lit(kWhite));
    target.Disc({0, 0.03f, 0}, 0.18f, Lit(kRed));
    return target.Build();
}

Model Flag() {
    ModelBuilder flag;
    flag.Cylinder({0, 0.6f, 0}, 0.04f, 1.2f, kWhite);
    flag.Sphere({0, 1.24f, 0}, 0.08f, kGold);
    // The quarter turn makes the prism point sideways. Its 0.56 of height then spans x from -0.58
    // to -0.02, so the cloth meets the pole.
    flag.Prism({-0.3f, 0.93f, 0}, {0.5f, 0.56f, 0.05f}, Lit(kRed)).Turn(0, 0, 90);
    return flag.Build();
}

Model Pointer() {
    ModelBuilder pointer;
    // The half turn about z points the tip down at the node, and the tilt of 45 degrees turns its
    // flat side upward.
    pointer.Prism({0, 0, 0}, {0.56f, 0.42f, 0.12f}, Lit(kWhite, 0.9f)).Turn(-45, 0, 180).NoShadow();
    return pointer.Build();
}

Model BanMark() {
    ModelBuilder mark;
    mark.Cylinder({0, 0.03f, 0}, kRadius - 0.08f, 0.08f, kCharcoal);
    for (const float side : kSides) {
        // The two bars cross at right angles. At 1.15 long they stay within the disc beneath,
        // which is 1.2 across.
        mark.Box({0, 0.14f, 0}, {1.15f, 0.16f, 0.22f}, Lit(kOrange, 0.4f)).Bevel(0.06f).Turn(0, side * 45, 0);
    }
    return mark.Build();
}

Model Arrowhead() {
    ModelBuilder arrowhead;
    // A prism points up; a quarter turn about x lays it flat with the tip toward +z.
    arrowhead.Prism({0, 0, 0}, {0.62f, 0.5f, 0.1f}, Lit(kOrange.Darker(0.08f), 0.55f)).Turn(90, 0, 0).NoShadow();
    return arrowhead.Build();
}

// A dark, wide stroke lies 0.1 below a light, narrower one, which leaves a border of 0.04 on
// either side.
void PathLine(Object& line) {
    AddStroke(line, {0, -0.26f, 0.04f}, 0.3f, kWood.Darker(0.1f));
    AddStroke(line, {0, -0.16f, 0.04f}, 0.22f, Color::Hex(0xfff3d6));
}

void OneWayPathLine(Object& line) {
    PathLine(line);
    const Model arrowhead = Arrowhead();
    for (int i = 0; i < 2; ++i) {
        // Both arrowheads start at the same point and have to be spread out and turned once the
        // course of the line is known. At -0.1 they lie above both strokes, but below the tops of
        // the pads.
        line.AddChild("Arrow", {0, -0.1f, 0}).Add<engine::ModelRenderer>(arrowhead);
    }
}

void Ripple(Object& effect) {
    ModelBuilder ring;
    ring.Torus({0, 0.05f, 0}, 0.5f, 0.035f, Surface::Glowing(kWhite));
    // A single particle that stays put, growing and fading for 0.45 seconds.
    effect.Add<Particles>(ParticleStyle{
        .model = ring.Build(), .burst = 1, .life = {0.45f}, .speed = {0}, .size = {1.3f}, .growth = 2, .fade = true});
}

void Poof(Object& effect) {
    effect.Add<Particles>(ParticleStyle{.model = Puff(),
                                        .burst = 16,
                                        .life = {0.4f, 0.65f},
                                        .speed = {2, 4.5f},
                                        .size = {0.4f, 0.75f},
                                        .spread = 100,
                                        .area = Vec3(0.3f),
                                        .gravity = -2,
                                        .drag = 4});
}

void Blast(Object& effect) {
    // Smoke: 14 puffs a second for 3 seconds make about 42, and the last are gone after some 4.6
    // seconds.
    effect.Add<Particles>(ParticleStyle{.model = Puff(),
                                        .colors = {kSlate, kCharcoal, kSilver},
                                        .rate = 14,
                                        .emitSeconds = 3,
                                        .life = {1.1f, 1.6f},
                                        .speed = {1.2f, 2.2f},
                                        .size = {0.35f, 0.6f},
                                        .growth = 1.8f,
                                        .spread = 25,
                                        .area = {1.1f, 0.3f, 0.2f}});
    // The flash has its own child because it bursts at once, with other colours and speeds, while
    // the smoke is still rising.
    effect.AddChild("Flash").Add<Particles>(ParticleStyle{.model = Puff(),
                                                          .colors = {kYellow, kOrange, kCoral},
                                                          .burst = 26,
                                                          .life = {0.45f, 0.8f},
                                                          .speed = {3, 8},
                                                          .size = {0.5f, 1.1f},
                                                          .spread = 100,
                                                          .drag = 4});
}

}  // namespace content::boardart
