/*
 * Poses the acrobat by formula instead of from stored keyframes. A trick sets the bones for one
 * moment t, and InTurn turns a list of tricks into a poser that picks the trick from the clip's
 * time. Act loops such a list, while Show plays one once and fires an event a trick's length
 * before its end. Acrobat gathers these clips in a controller steered by "isDance" and "idDance",
 * and BuildAcrobat adds the balls and builds the rig around it.
 */
#include "content/art/restaurant/Acrobatics.h"

#include "content/art/characters/Bones.h"
#include "content/art/restaurant/Cast.h"
#include "content/art/restaurant/Circus.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ModelRenderer.h"

namespace content::acrobatics {
using namespace bones;
using engine::Clip;
using engine::kUp;
using engine::Pose;

namespace {

/// Poses the acrobat at `t`, from 0 to 1. Every trick begins and ends upright at `kMark`, so that any may follow any.
using Trick = void (*)(Pose& pose, float t);

constexpr float kTrickSeconds = 3;
constexpr Vec3 kMark{0, 0, 1.0f};
constexpr std::array<const char*, 3> kBalls{"RedBall", "YellowBall", "GreenBall"};

// Counts in whole cycles, not radians, so adding 0.25 turns the sine into a cosine: Wave(0) is 0
// and Wave(0.25) is 1.
float Wave(float cycles) { return std::sin(2 * engine::kPi * cycles); }
/// Rises from 0 to 1 over the first `ramp` of the trick, and falls back over the last.
float Held(float t, float ramp = 0.15f) { return glm::smoothstep(0.0f, ramp, t) * glm::smoothstep(0.0f, ramp, 1 - t); }
/// The height of a throw that lands at 1.
float Arc(float t) { return 4 * t * (1 - t); }

void Spread(Pose& pose, float arms, float legs) {
    for (float side : kSides) {
        PoseArm(pose, side, 0, arms);
        PoseLeg(pose, side, 0, legs);
    }
}

// The balls share one ellipse, a third of a round apart, and make three rounds in a trick. Their
// heights run from 0.65 to 2.65, and the ellipse stays centred on kMark while the body sways.
// Scaling them by `held` brings them back after InTurn has hidden them and shrinks them away again
// before the next trick.
void Juggle(Pose& pose, float t) {
    const float held = Held(t, 0.08f);
    pose[kBody].position = kMark + Vec3(0.15f * Wave(t), 0, 0);
    pose[kHead].rotation.x = -12 * held;
    for (float side : kSides) PoseArm(pose, side, (65 + side * 28 * Wave(6 * t)) * held, 25 * held);
    for (std::size_t i = 0; i < kBalls.size(); ++i) {
        const float round = 3 * t + float(i) / 3;
        pose[kBalls[i]].position = kMark + Vec3(0.68f * Wave(round + 0.25f), 1.65f + 1.0f * Wave(round), 0.25f);
        pose[kBalls[i]].scale = Vec3(held);
    }
}

/// Twice round the pole by one hand, up and down again.
void Spiral(Pose& pose, float t) {
    const float held = Held(t);
    const float round = 720 * glm::smoothstep(0.0f, 1.0f, t);
    pose[kBody].position = Around(round, engine::Lerp(kMark.z, 0.42f, held), 1.15f * Arc(t));
    // Two whole turns end on 720 degrees, which looks the same as 0. The quarter turn and the lean
    // fade with `held`, so the trick still ends upright.
    pose[kBody].rotation = {0, round - 90 * held, -32 * held};
    Spread(pose, 100 * held, 0);
    PoseLeg(pose, 1, 0, 65 * held);
}

// Fits two jumps into one trick. Each crouches until `jump` is 0.2, flies until 0.85 and then
// absorbs the landing. At 0.525 `flight` is 0.5, which puts the body 1.7 up and half way round.
// The clamps make both squashes zero in the air.
void Backflips(Pose& pose, float t) {
    const float jump = glm::fract(2 * t);
    const float flight = engine::Clamp01((jump - 0.2f) / 0.65f);
    pose[kBody].position = kMark + kUp * 1.7f * Arc(flight);
    pose[kBody].rotation.x = -360 * glm::smoothstep(0.1f, 0.9f, flight);
    Stretch(pose, -0.2f * Arc(engine::Clamp01(jump / 0.2f)) - 0.2f * Arc(engine::Clamp01((jump - 0.85f) / 0.15f)));
    for (float side : kSides) {
        PoseArm(pose, side, 0, 120 * Held(jump));
        PoseLeg(pose, side, 85 * Arc(flight));
    }
}

// Four cartwheels along one lap of the pole. `upsideDown` is 0 on the feet and 1 on the head: at
// an eighth of the lap the body has rolled 180 degrees and is lifted by the full 0.85. The square
// root raises it early, so at a quarter roll it already has about 0.6.
void Cartwheels(Pose& pose, float t) {
    const float travelled = glm::smoothstep(0.0f, 1.0f, t);
    // The head is as long as the rest of the body, and must clear the boards.
    const float upsideDown = 0.5f - 0.5f * Wave(4 * travelled + 0.25f);
    pose[kBody].position = Around(360 * travelled, kMark.z + 0.35f * Held(t), 0.85f * std::sqrt(upsideDown));
    pose[kBody].rotation = {0, 360 * travelled, -1440 * travelled};
    Spread(pose, 115 * Held(t), 42 * Held(t));
}

/// Somersaults onto the perch, pirouettes there on one leg, and jumps down.
void Summit(Pose& pose, float t) {
    // `up` is complete at 0.28 and `down` starts at 0.76, so `perched` stays at 1 between them and
    // Arc adds no height there. Half way up, at t = 0.14, the body is at 1.0 + 1.1 = 2.1. The
    // pirouette runs from 0.3 to 0.74 and must stay inside that pause.
    const float up = engine::Clamp01(t / 0.28f);
    const float down = engine::Clamp01((t - 0.76f) / 0.24f);
    const float perched = up - down;
    pose[kBody].position = engine::Lerp(kMark, kUp * circus::kPoleHeight, perched) + kUp * 1.1f * Arc(perched);
    pose[kBody].rotation = {-360 * glm::smoothstep(0.0f, 1.0f, up), 720 * glm::smoothstep(0.3f, 0.74f, t), 0};
    Spread(pose, 105 * Held(t), 0);
    PoseLeg(pose, 1, 0, 70 * Held(t, 0.35f));
}

void Bow(Pose& pose, float t) {
    const float bow = Held(engine::Clamp01(t / 0.55f), 0.35f);
    const float wave = Held(engine::Clamp01((t - 0.5f) / 0.5f), 0.2f);
    pose[kBody].position = kMark;
    pose[kBody].rotation.x = 32 * bow;
    for (float side : kSides) {
        PoseArm(pose, side, -30 * bow, 50 * bow + (100 + 22 * Wave(6 * t)) * wave);
        // The legs swing by the same 32 degrees as the body bends, which keeps them upright under
        // it.
        PoseLeg(pose, side, 32 * bow);
    }
}

// The poser owns its list, so the clip may outlive the caller's. The list must not be empty,
// because the index is taken modulo its size. With five tricks, a time of 7.5 gives 2.5, so the
// third trick is posed at t = 0.5.
Clip::Poser InTurn(std::vector<Trick> tricks) {
    return [tricks = std::move(tricks)](Pose& pose) {
        // Hiding comes before the trick, so a trick that needs the balls can show them again and
        // the others need not mention them.
        for (const char* ball : kBalls) pose[ball].scale = Vec3(0.0f);
        pose[kShadow].scale = Vec3(0.0f);
        const float played = pose.time / kTrickSeconds;
        tricks[std::size_t(played) % tricks.size()](pose, glm::fract(played));
    };
}

Clip Act(const std::vector<Trick>& tricks) {
    return Clip::Loop(kTrickSeconds * float(tricks.size())).Bones(InTurn(tricks));
}

/// Its event falls between two tricks and leads back to the everyday act, whose bow the music fades over.
Clip Show(const std::vector<Trick>& tricks, float seconds) {
    // `seconds` should be a multiple of kTrickSeconds, or the event lands inside a trick. With six
    // tricks and 18 seconds it fires at 15, as the sixth begins; a longer show starts the list
    // again.
    return Clip::Once(seconds).Bones(InTurn(tricks)).Event(seconds - kTrickSeconds, "StopSpecialSound");
}

controllers::Shared Acrobat(float showSeconds) {
    auto acrobat = std::make_shared<engine::AnimatorController>();
    acrobat->Bool("isDance").Float("idDance");
    acrobat->AddState("Idle", Act({Bow}));
    acrobat->AddState("Act", Act({Bow, Juggle, Juggle, Spiral, Juggle}));
    acrobat->AddState("Galop", Show({Backflips, Cartwheels, Summit, Spiral, Juggle, Summit}, showSeconds));
    acrobat->AddState("Disco", Show({Spiral, Summit, Cartwheels, Juggle, Backflips, Cartwheels}, showSeconds));
    acrobat->Choose(
        [](const engine::Animator& a) {
            if (!a.GetBool("isDance")) return "Idle";
            if (a.GetFloat("idDance") < 0.5f) return "Act";
            return a.GetFloat("idDance") < 1.5f ? "Galop" : "Disco";
        },
        0);
    return acrobat;
}

}  // namespace

// Each ball's name must be the one in kBalls, since the tricks find the balls by it, and kColors
// pairs with kBalls by index.
CharacterRig& BuildAcrobat(engine::Object& object, float showSeconds) {
    constexpr std::array kColors{palette::kRed, palette::kYellow, palette::kGreen};
    for (std::size_t i = 0; i < kBalls.size(); ++i) {
        ModelBuilder ball;
        ball.Sphere({0, 0, 0}, 0.13f, Lit(kColors[i], 0.4f));
        object.AddChild(kBalls[i]).Add<engine::ModelRenderer>(ball.Build()).Moving();
    }
    CharacterRig& rig = CharacterRig::Build(object, cast::Acrobat(), Acrobat(showSeconds));
    // In step with the show's clock.
    rig.animator->speed = 1;
    return rig;
}

}  // namespace content::acrobatics
