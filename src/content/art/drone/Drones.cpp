/*
 * Shapes the drones and brings them to life. A design function builds a Design, which then goes
 * one of two ways: Furnish splits it into a body with children for eyes and rotors, so that they
 * can move, and Portrait melts it into one still model. Hover sits on the body, not on the drone
 * itself, so game code may move the drone freely while Hover adds bobbing, leaning and twirling on
 * top. It works out flight from how far the parent has moved since the last frame, and needs no
 * word from the mover.
 */
#include "content/art/drone/Drones.h"

#include "content/art/Palette.h"
#include "engine/render/ModelRenderer.h"
#include "engine/timing/Time.h"
#include "foundation/effects/Effects.h"

namespace content::drones {
namespace {

using namespace palette;
using engine::ModelRenderer;
using engine::Object;

/// Toward the camera above, so that the face shows.
constexpr float kTipBack = -34;
/// Any larger, and a drone would hide the paths that leave its pad.
constexpr float kSize = 0.88f;
// The eyes are modelled around this point rather than the body's centre, so that a blink squashes
// them in place. Furnish and Portrait both use it, which keeps the picture true to the drone.
constexpr Vec3 kEyeLevel{0, 0.02f, 0.43f};

// What Furnish and Portrait share. `height` lifts the body above the pad and matters only to
// Furnish; an empty `rotors` means a drone without any.
struct Design {
    Model body;
    Model eyes;
    Color rotorColor;
    std::vector<Vec3> rotors;
    float height;
};

// The sign of x counts: it puts an arm on that side in AddHull and sets the direction of spin in
// Furnish.
const std::vector<Vec3> kTwinRotors{{-0.68f, 0.2f, 0}, {0.68f, 0.2f, 0}};

Model Rotor(Color color) {
    ModelBuilder rotor;
    // The translucent disc passes for the blur of the turning blade.
    rotor.Disc({0, 0, 0}, 0.3f, Surface::Glowing(kWhite.WithAlpha(0.4f))).NoShadow();
    rotor.Ellipsoid({0, 0.02f, 0}, {0.29f, 0.025f, 0.06f}, Lit(kWhite));
    rotor.Sphere({0, 0.03f, 0}, 0.07f, color);
    return rotor.Build();
}

/// A round hull with a dark visor, and an arm with a guard for each rotor.
void AddHull(ModelBuilder& body, Color hull, Color trim) {
    body.Ellipsoid({0, 0, 0}, {0.5f, 0.44f, 0.45f}, Lit(hull, 0.3f));
    body.Ellipsoid({0, 0.01f, 0.26f}, {0.39f, 0.26f, 0.22f}, kInk);
    for (const Vec3& rotor : kTwinRotors) {
        // The arm starts at 0.6 of the way out, x = 0.408, inside the hull of radius 0.5, so no
        // gap shows.
        body.Capsule({rotor.x * 0.6f, 0, 0}, rotor - Vec3(0, 0.1f, 0), 0.075f, trim);
        body.Torus(rotor, 0.3f, 0.05f, Lit(trim, 0.3f));
        body.Ellipsoid({rotor.x * 0.36f, -0.4f, 0.12f}, {0.13f, 0.09f, 0.16f}, trim);
    }
}

void AddHat(ModelBuilder& body, int look, Color color) {
    switch (look) {
        case 0:  // A bellhop's.
            body.Cylinder({0, 0.5f, 0}, 0.25f, 0.24f, color);
            body.Cylinder({0, 0.43f, 0}, 0.265f, 0.07f, kGold);
            body.Sphere({0, 0.64f, 0}, 0.06f, kGold);
            break;
        case 1:  // A lifeguard's.
            body.Dome({0, 0.3f, 0}, {0.35f, 0.28f, 0.34f}, color);
            body.Ellipsoid({0, 0.33f, 0.3f}, {0.26f, 0.04f, 0.2f}, color);
            body.Sphere({0, 0.59f, 0}, 0.05f, kWhite);
            break;
        case 2:  // A cook's.
            body.Cylinder({0, 0.46f, 0}, 0.24f, 0.16f, color);
            for (const float x : {-0.17f, 0.0f, 0.17f})
                body.Sphere({x, 0.68f - std::abs(x) * 0.3f, 0}, 0.17f, Lit(kWhite, 0.4f));
            break;
        default:  // A doorman's.
            body.Cylinder({0, 0.41f, 0}, 0.34f, 0.05f, color);
            body.Cylinder({0, 0.58f, 0}, 0.21f, 0.34f, color).Taper(1.15f);
            body.Cylinder({0, 0.48f, 0}, 0.225f, 0.08f, kGold);
    }
}

Design PlayerDesign(int look) {
    // `at` throws for a look outside 0 to 3, negative ones included, before AddHat could fall
    // through to its default hat.
    const Color trim = std::array{kRoyal, kBlue, kTeal, kNavy.Lighter(0.15f)}.at(look);
    ModelBuilder body;
    AddHull(body, kWhite, trim);
    AddHat(body, look, trim);
    const Surface light = Surface::Glowing(Color::Hex(0x8ff4ff));
    ModelBuilder eyes;
    for (const float side : kSides) {
        eyes.Ellipsoid({side * 0.16f, 0.03f, 0.01f}, {0.075f, 0.11f, 0.05f}, light);
        // Two strokes rise from the middle to either side, from -0.14 to -0.11, and make a smile.
        body.Capsule({0, -0.14f, 0.445f}, {side * 0.07f, -0.11f, 0.45f}, 0.02f, light);
    }
    return {body.Build(), eyes.Build(), trim, kTwinRotors, 0.55f};
}

Design EnemyDesign() {
    ModelBuilder body;
    AddHull(body, kRed, kCharcoal);
    ModelBuilder eyes;
    for (const float side : kSides) {
        body.Cone({side * 0.26f, 0.5f, 0.05f}, 0.12f, 0.36f, kCream).Turn(0, 0, side * -24);
        body.Cone({side * 0.1f, -0.15f, 0.44f}, 0.045f, 0.11f, Lit(kWhite)).Turn(0, 0, 180);
        eyes.Ellipsoid({side * 0.17f, 0.02f, 0.01f}, {0.115f, 0.08f, 0.05f}, Surface::Glowing(kYellow))
            .Turn(0, 0, side * 25);
        // The brows run from low in the middle to high outside, which gives the scowl.
        body.Capsule({side * 0.05f, 0.09f, 0.48f}, {side * 0.3f, 0.22f, 0.39f}, 0.045f, kWine);
    }
    // The greatest height of the three, 0.35 above that of the blocker, so that an enemy clears
    // it.
    return {body.Build(), eyes.Build(), kRed, kTwinRotors, 0.75f};
}

Design BlockerDesign() {
    ModelBuilder body;
    body.Ellipsoid({0, 0, 0}, {0.52f, 0.34f, 0.45f}, Lit(kYellow, 0.3f));
    body.Ellipsoid({0, 0.03f, 0.28f}, {0.36f, 0.17f, 0.19f}, kInk);
    for (int i = 0; i < 12; ++i) {
        const float degrees = 30.0f * static_cast<float>(i);
        // Twelve pieces of 18 degrees stand 30 degrees apart. Their round ends, 0.1 in radius,
        // fill the 12 degrees between them, so the ring looks closed, with colours alternating all
        // the way round.
        body.Capsule(Around(degrees - 9, 0.56f, -0.2f), Around(degrees + 9, 0.56f, -0.2f), 0.1f,
                     i % 2 ? kCharcoal : kYellow);
    }
    body.Cylinder({0, 0.48f, 0}, 0.21f, 0.42f, kOrange).Taper(0.25f);
    body.Cylinder({0, 0.5f, 0}, 0.16f, 0.11f, kWhite).Taper(0.75f);
    ModelBuilder eyes;
    for (const float side : kSides)
        eyes.Ellipsoid({side * 0.15f, 0.02f, 0.01f}, {0.09f, 0.035f, 0.04f}, Surface::Glowing(kWhite));
    return {body.Build(), eyes.Build(), kOrange, {}, 0.4f};
}

void Furnish(Object& drone, const Design& design) {
    Object& body = drone.AddChild("Body", {0, design.height, 0});
    // Scaling the body scales eyes and rotors with it, as they are its children.
    body.SetLocalScale(kSize);
    body.Add<ModelRenderer>(design.body).Moving();
    Object& eyes = body.AddChild("Eyes", kEyeLevel);
    eyes.Add<ModelRenderer>(design.eyes).Moving();
    // The body is already at its height here, because Hover takes the place it finds in OnCreate
    // as its rest. The eyes must be set before the first late update, which uses them.
    body.Add<Hover>().eyes = eyes;
    for (const Vec3& at : design.rotors) {
        Object& rotor = body.AddChild("Rotor", at);
        rotor.Add<ModelRenderer>(Rotor(design.rotorColor)).Moving();
        // The left rotor, at x = -0.68, gets -1300 and the right one 1300, so they spin against
        // each other.
        rotor.Add<foundation::Rotate>(engine::kUp, std::copysign(1300.0f, at.x));
    }
}

Model Portrait(const Design& design) {
    ModelBuilder whole;
    whole.Add(design.body);
    whole.Add(design.eyes, kEyeLevel);
    // Turned by 30 degrees, so that the blades of a still picture are not seen edge-on or in line.
    for (const Vec3& at : design.rotors) whole.Add(Rotor(design.rotorColor), at, 30);
    return whole.Build();
}

}  // namespace

void Player(Object& drone, int look) { Furnish(drone, PlayerDesign(look)); }
void Enemy(Object& drone) { Furnish(drone, EnemyDesign()); }
void Blocker(Object& drone) { Furnish(drone, BlockerDesign()); }

Model PlayerPortrait(int look) { return Portrait(PlayerDesign(look)); }
Model EnemyPortrait() { return Portrait(EnemyDesign()); }

void Hover::Twirl() {
    // A call during a twirl is ignored, or the turn would jump back to its start. Afterwards
    // `twirl` rests at 1, which looks the same as 0: a full turn and no hop.
    if (twirling.IsPlaying()) return;
    twirling = Play(engine::tween::Value(0, 1, 0.45f, [this](float progress) { twirl = progress; }));
}

void Hover::OnCreate() {
    rest = Self().LocalPosition();
    // Without this the first update would take the way from the origin to the pad for a flight.
    lastPlace = Self().Parent()->Position();
    // Out of step with its neighbours.
    clock = std::abs(lastPlace.x * 1.7f + lastPlace.z * 0.9f + 20);
    Self().SetLocalEuler({kTipBack, 0, 0});
}

void Hover::OnLateUpdate() {
    constexpr float kBlinkEvery = 3.4f;
    const float delta = engine::Time::Delta();
    clock += delta;

    const Vec3 place = Self().Parent()->Position();
    // Only the direction of travel counts, not the speed. The share is clamped: at 60 frames a
    // second it is 0.2, and a frame longer than a twelfth of a second goes all the way instead of
    // overshooting.
    lean = engine::Lerp(lean, engine::Normalized(place - lastPlace), engine::Clamp01(12 * delta));
    lastPlace = place;

    // Three lifts add up: a bob of 0.07 either way, up to 0.3 in flight, and 0.35 at the middle of
    // a twirl.
    const float hop = 0.07f * std::sin(clock * 3) + 0.3f * length(lean) + 0.35f * std::sin(twirl * engine::kPi);
    Self().SetLocalPosition(rest + engine::kUp * hop);
    // The yaw is applied first, so a twirl spins the drone about its own axis, which is then
    // tipped. Flight toward +z eases the tip from -34 to -14 degrees.
    Self().SetLocalRotation(engine::Euler(kTipBack + 20 * lean.z, 0, 3 * std::sin(clock * 2) - 24 * lean.x) *
                            engine::Yaw(360 * twirl + 30 * lean.x));
    // The eyes close for 0.12 of every 3.4 seconds. OnCreate starts the clock from an absolute
    // value because fmod keeps the sign: a negative clock would count as below 0.12 and hold them
    // shut.
    eyes->SetLocalScale({1, std::fmod(clock, kBlinkEvery) < 0.12f ? 0.15f : 1, 1});
}

}  // namespace content::drones
