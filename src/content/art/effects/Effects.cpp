/*
 * Builds small models in code and describes how particles made of them are thrown, one public
 * function to an effect. Most functions add the main emitter to the object they are given and hang
 * extra ones on children through `AddFlourish`; `Splash` puts both of its emitters below a child
 * that corrects the rotation. A style with `loop` keeps emitting, and one without it plays out and
 * ends. Confetti and rings of puffs serve several effects, so a change to `ConfettiStyle` or
 * `PuffRing` shows in all of them.
 */
#include "content/art/effects/Effects.h"

#include "engine/render/Particles.h"

namespace content::effects {
using namespace palette;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;

namespace {

const Surface kShine = Surface::Glowing(kWhite);

// Puts a further emitter on a child of its own, since the effect itself already carries one.
// `UpgradeBurst` calls this twice, so two of its children share the name.
void AddFlourish(Object& effect, ParticleStyle style, Vec3 offset = Vec3(0.0f)) {
    effect.AddChild("Flourish", offset).Add<Particles>(std::move(style));
}

// The star's outer radius is 0.5, so it is one unit across, like the paper and the glint. That
// lets a style's `size` be read as the width of the particle.
Model StarModel() {
    ModelBuilder star;
    star.Star({0, 0, 0}, 0.5f, 0.3f, Lit(kWhite));
    return star.Build();
}

// Two thin ellipsoids cross at right angles to make a twinkle with four points.
Model GlintModel() {
    ModelBuilder glint;
    glint.Ellipsoid({0, 0, 0}, {0.5f, 0.09f, 0.09f}, kShine);
    glint.Ellipsoid({0, 0, 0}, {0.09f, 0.5f, 0.09f}, kShine);
    return glint.Build();
}

Model PuffModel() {
    ModelBuilder puff;
    puff.Sphere({0, 0, 0}, 0.5f, Lit(kWhite));
    return puff.Build();
}

// The corners are listed in the order a pen would visit them, so joining each to the one before
// gives the top bar, the diagonal and the bottom bar.
Model ZedModel() {
    // Seen from the front, +x is to the left.
    const std::array<Vec3, 4> corners{{{0.3f, 0.36f, 0}, {-0.3f, 0.36f, 0}, {0.3f, -0.36f, 0}, {-0.3f, -0.36f, 0}}};
    const Vec3 behind{0, 0, -0.14f};
    ModelBuilder zed;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        zed.Capsule(corners[i - 1], corners[i], 0.1f, kShine);
        // A thicker stroke set back by 0.14 outlines the white one. Its front reaches z = -0.14 +
        // 0.17 = 0.03 and the white reaches 0.1, so the white stays in front while 0.07 of blue
        // shows on either side.
        zed.Capsule(corners[i - 1] + behind, corners[i] + behind, 0.17f, kRoyal);
    }
    return zed.Build();
}

Model PaperModel() {
    ModelBuilder paper;
    paper.Box({0, 0, 0}, {1.0f, 0.55f, 0.08f}, kShine).Bevel(0);
    return paper.Build();
}

// Only `count` differs between callers. There is no rate or loop here, so by itself this is a
// single burst; `ConfettiRain` adds both.
ParticleStyle ConfettiStyle(int count) {
    return {.model = PaperModel(),
            .colors = {kPink, kYellow, kBlue, kGreen, kPurple, kOrange},
            .burst = count,
            .life = {1.2f, 1.8f},
            .speed = {4, 9},
            .size = {0.18f, 0.28f},
            .spread = 65,
            .gravity = 7,
            .drag = 2.2f,
            .spin = 600};
}

// The speeds differ by only 15 percent, so the puffs keep together as a ring: a speed of 3.5 gives
// 2.975 to 3.5. The strong drag soon halts them, and the negative gravity lets them drift upward
// as they go.
ParticleStyle PuffRing(float speed) {
    return {.model = PuffModel(),
            .burst = 12,
            .life = {0.4f, 0.55f},
            .speed = {speed * 0.85f, speed},
            .size = {0.3f, 0.5f},
            .ring = true,
            .gravity = -1,
            .drag = 4};
}

}  // namespace

// The discs have to meet the square exactly. Half its side is 0.29, so once it is turned by 45
// degrees the middle of an upper side lies 0.29 * 0.707 = 0.205 out and up from its centre at y =
// -0.05. That is (0.205, 0.155), the centre of a disc whose radius is again 0.29. The whole is 2 *
// (0.205 + 0.29) = 0.99 wide.
Model HeartModel(Color color) {
    ModelBuilder heart;
    const Surface paint = Lit(color, 0.5f);
    // A square on its corner, with a half disc on each upper side.
    heart.Box({0, -0.05f, 0}, {0.58f, 0.58f, 0.2f}, paint).Bevel(0.06f).Turn(0, 0, 45);
    for (float side : kSides)
        heart.Cylinder({side * 0.205f, 0.155f, 0}, 0.29f, 0.2f, paint).Bevel(0.06f).Turn(90, 0, 0);
    return heart.Build();
}

// The burst of one shows a heart at once instead of after the first interval. With 2.2 hearts a
// second that live about 1.5 seconds, three or so are in the air at a time.
void Hearts(Object& effect) {
    effect.Add<Particles>(ParticleStyle{.model = HeartModel(kWhite),
                                        .colors = {kPink, kRed, kBlossom},
                                        .burst = 1,
                                        .rate = 2.2f,
                                        .loop = true,
                                        .life = {1.3f, 1.7f},
                                        .speed = {0.8f, 1.2f},
                                        .size = {0.36f, 0.52f},
                                        .growth = 1.3f,
                                        .spread = 35,
                                        .area = {0.9f, 0.1f, 0.2f},
                                        .faceCamera = true});
}

// Life, speed and size have one value each instead of a range, so the letters follow each other
// evenly. At 1.2 a second for 1.9 seconds, two or three are seen together.
void Sleep(Object& effect) {
    effect.Add<Particles>(ParticleStyle{.model = ZedModel(),
                                        .rate = 1.2f,
                                        .loop = true,
                                        .life = {1.9f},
                                        .speed = {1.15f},
                                        .size = {0.3f},
                                        .growth = 2.3f,
                                        .spread = 12,
                                        .faceCamera = true});
}

void Splash(Object& effect) {
    Object& upright = effect.AddChild("Upright");
    // This is the inverse of the rotation the object is expected to have, so the two cancel and
    // the child's up is the world's up. Whoever turns the object by another angle has to change
    // this one too, or the drops will fly sideways.
    upright.SetLocalRotation(glm::inverse(engine::Euler(-90, 0, 180)));
    upright.Add<Particles>(ParticleStyle{.model = PuffModel(),
                                         .colors = {kWhite, kSky},
                                         .burst = 22,
                                         .rate = 12,
                                         .loop = true,
                                         .life = {0.4f, 0.65f},
                                         .speed = {1.8f, 3.4f},
                                         .size = {0.08f, 0.17f},
                                         .spread = 40,
                                         .area = {0.3f, 0, 0.3f},
                                         .gravity = 10});
    ModelBuilder ripple;
    ripple.Torus({0, 0, 0}, 0.5f, 0.025f, kShine);
    // A ring with no speed stays where it appears and only widens and fades. It hangs on `upright`
    // and not on `effect`, so that it lies level on the water. A rate of 2.5 and a life of 0.9
    // keep about two rings in view.
    AddFlourish(upright, {.model = ripple.Build(),
                          .burst = 1,
                          .rate = 2.5f,
                          .loop = true,
                          .life = {0.9f},
                          .speed = {0},
                          .size = {0.7f},
                          .growth = 2.6f,
                          .fade = true});
}

// The glints live up to 1 second and the puffs at most 0.55, so the object's own emitter is the
// last to finish.
void Sparkle(Object& effect) {
    effect.Add<Particles>(ParticleStyle{.model = GlintModel(),
                                        .colors = {kWhite, kGem, kYellow},
                                        .burst = 12,
                                        .life = {0.6f, 1.0f},
                                        .speed = {1.5f, 3.5f},
                                        .size = {0.3f, 0.6f},
                                        .spread = 60,
                                        .area = {0.3f, 0.2f, 0.3f},
                                        .gravity = -1,
                                        .drag = 2.5f,
                                        .spin = 120,
                                        .faceCamera = true});
    AddFlourish(effect, PuffRing(3.5f), {0, 0.15f, 0});
}

void Stars(Object& effect) {
    effect.Add<Particles>(ParticleStyle{.model = StarModel(),
                                        .colors = {kYellow, kGold, kButter},
                                        .burst = 14,
                                        .life = {0.9f, 1.3f},
                                        .speed = {4, 6.5f},
                                        .size = {0.35f, 0.6f},
                                        .spread = 42,
                                        .gravity = 8,
                                        .drag = 0.6f,
                                        .spin = 260,
                                        .faceCamera = true});
}

// The confetti goes on the object itself because it lasts longest, up to 1.8 against 1.0 for the
// stars and 0.55 for the puffs.
void UpgradeBurst(Object& effect) {
    effect.Add<Particles>(ConfettiStyle(36));
    AddFlourish(effect, {.model = StarModel(),
                         .colors = {kYellow, kGold},
                         .burst = 10,
                         .life = {0.7f, 1.0f},
                         .speed = {5, 8},
                         .size = {0.45f, 0.7f},
                         .spread = 100,
                         .gravity = 4,
                         .drag = 3,
                         .spin = 240,
                         .faceCamera = true});
    AddFlourish(effect, PuffRing(8));
}

// This style has a rate but no `loop`, so the stream stops by itself. The narrow spread over a
// wide, flat area makes a column round the character instead of a fountain, and `attached` ties
// the stars to the object if it moves.
void UpgradeAura(Object& effect) {
    effect.Add<Particles>(ParticleStyle{.model = StarModel(),
                                        .colors = {kYellow, kWhite, kGold},
                                        .burst = 6,
                                        .rate = 22,
                                        .life = {0.6f, 0.9f},
                                        .speed = {2, 3.2f},
                                        .size = {0.18f, 0.34f},
                                        .spread = 6,
                                        .area = {0.55f, 0.1f, 0.55f},
                                        .spin = 200,
                                        .faceCamera = true,
                                        .attached = true});
    AddFlourish(effect, PuffRing(4), {0, 0.3f, 0});
}

// Takes the colours, sizes, spread, drag and spin from the confetti and replaces what makes it
// shoot out: the speed drops to 0.5 to 1.5, and the life grows to cover the slower fall. A rate of
// 16 over a life of about 2.3 keeps some 37 papers in the air, close to the opening burst of 40,
// so the rain neither thins nor thickens.
void ConfettiRain(Object& effect, Vec3 area) {
    ParticleStyle rain = ConfettiStyle(40);
    rain.rate = 16;
    rain.loop = true;
    rain.life = {2.0f, 2.6f};
    rain.speed = {0.5f, 1.5f};
    rain.gravity = 4;
    rain.area = area;
    effect.Add<Particles>(std::move(rain));
}

void Confetti(Object& effect) { effect.Add<Particles>(ConfettiStyle(80)); }

}  // namespace content::effects
