/*
 * Builds the scene around the board: the sea, islets, boats and shoals, and the hotel's island
 * with its gulls. Build places everything under one root and returns the spot in front of the
 * hotel together with what SetController gives back for the scenery's animator. The hotel and
 * gulls share one parent, whose animator plays named states on them, so the names of those
 * children must match the bones that the pose functions ask for. Boats and shoals each carry an
 * animator of their own and circle without being told. Colours and trees come from the Chapter.
 */
#include "content/art/drone/Lagoon.h"

#include "content/art/hotel/HotelFront.h"
#include "content/art/scenery/Place.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Object.h"
#include "engine/timing/Ease.h"

namespace content::lagoon {
namespace {

using namespace palette;
using engine::Animator;
using engine::Clip;
using engine::ModelRenderer;
using engine::Object;
using engine::Pose;

constexpr Color kSand = Color::Hex(0xffe3a8);
// Island, trees, parasols, pier, hotel, capital and gulls are all placed relative to this point,
// so they move together.
constexpr Vec3 kHotelIsland{0, 0, -9.6f};
// Offsets from the hotel's island, matched by index with kGulls; the two arrays must stay equally
// long.
constexpr std::array<Vec3, 3> kPerches{{{2.3f, 0.1f, 1.05f}, {-1.9f, 0.1f, 1.15f}, {-2.8f, 0.1f, 0.85f}}};
// These serve both as names of children in AddGull and as bones in PoseGulls, with "Left" or
// "Right" added for the wings.
constexpr std::array<const char*, 3> kGulls{"GullA", "GullB", "GullC"};

/// An oval of sand and turf in shallows, with its top at 0.
Model Island(const Chapter& chapter, Vec2 radii) {
    ModelBuilder island;
    // Stretches a round shape of radius 1 to the island's oval, made larger or smaller by the same
    // amount all round. The turf takes off 0.45, so both radii must be greater than that; the
    // smallest in use is 1.2.
    const auto oval = [&](float grown) { return Vec3(radii.x + grown, 1, radii.y + grown); };
    island.Disc({0, kSeaLevel + 0.01f, 0}, 1, chapter.sea.Lighter(0.25f)).Stretch(oval(0.6f));
    island.Disc({0, kSeaLevel + 0.02f, 0}, 1, chapter.sea.Lighter(0.85f)).Stretch(oval(0.14f));
    island.Cylinder({0, -0.3f, 0}, 1, 0.4f, kSand).Stretch(oval(0)).Bevel(0.18f).NoShadow();
    // Centred at -0.12 and 0.24 high, the turf ends at 0. The sand ends at -0.1 and shows as a
    // beach around it.
    island.Cylinder({0, -0.12f, -0.1f}, 1, 0.24f, chapter.turf).Stretch(oval(-0.45f)).Bevel(0.1f).NoShadow();
    return island.Build();
}

Model Parasol(Color cloth) {
    ModelBuilder parasol;
    parasol.Cylinder({0, 0.3f, 0}, 0.025f, 0.6f, kWhite);
    parasol.Dome({0, 0.55f, 0}, {0.42f, 0.2f, 0.42f}, cloth);
    parasol.Torus({0, 0.56f, 0}, 0.4f, 0.035f, kWhite);
    parasol.Sphere({0, 0.76f, 0}, 0.05f, kWhite);
    return parasol.Build();
}

Model Boat(Color sail) {
    ModelBuilder boat;
    // The wake, drawn out along z just above the water. The bow is toward +z, the way AddCruiser
    // steers.
    boat.Disc({0, 0.015f, -0.15f}, 0.4f, kWhite.WithAlpha(0.45f)).Stretch({1, 1, 2.1f}).NoShadow();
    boat.Ellipsoid({0, 0.08f, 0}, {0.28f, 0.17f, 0.62f}, kWhite);
    boat.Ellipsoid({0, 0.17f, 0}, {0.21f, 0.1f, 0.52f}, kPaleWood);
    boat.Cylinder({0, 0.7f, 0.1f}, 0.025f, 1.1f, kDarkWood);
    boat.Prism({0, 0.78f, 0}, {0.85f, 0.95f, 0.04f}, Lit(sail, 0.4f)).Turn(0, 65, 0);
    return boat.Build();
}

Model Shoal(Color shade) {
    ModelBuilder shoal;
    // Three flat fish heading for +z, each an oval with two smaller ones splayed behind it as a
    // tail.
    for (const Vec3& at : {Vec3(0, 0.005f, 0.5f), Vec3(0.4f, 0.005f, -0.05f), Vec3(-0.3f, 0.005f, -0.35f)}) {
        shoal.Disc(at, 0.11f, shade).Stretch({1, 1, 2.4f}).NoShadow();
        for (const float side : kSides) {
            shoal.Disc(at + Vec3(side * 0.05f, 0, -0.31f), 0.045f, shade)
                .Stretch({1, 1, 2.6f})
                .Turn(0, side * -35, 0)
                .NoShadow();
        }
    }
    return shoal.Build();
}

void AddGull(Object& parent, const std::string& name, Vec3 perch) {
    ModelBuilder body;
    body.Ellipsoid({0, 0.05f, 0}, {0.13f, 0.13f, 0.24f}, Lit(kWhite, 0.4f));
    body.Sphere({0, 0.2f, 0.16f}, 0.11f, Lit(kWhite, 0.4f));
    body.Cone({0, 0.19f, 0.31f}, 0.045f, 0.14f, kOrange).Turn(90, 0, 0);
    for (const float side : kSides) body.Sphere({side * 0.07f, 0.25f, 0.23f}, 0.022f, kInk);
    Object& gull = parent.AddChild(name, perch);
    gull.Add<ModelRenderer>(body.Build()).Moving();
    for (const float side : kSides) {
        ModelBuilder wing;
        // The wing is modelled outward from its own origin, which sits at the shoulder, so that
        // turning the child flaps it there instead of about its middle.
        wing.Ellipsoid({side * 0.22f, 0, 0}, {0.26f, 0.03f, 0.12f}, Lit(kWhite, 0.4f));
        wing.Ellipsoid({side * 0.42f, 0.005f, -0.02f}, {0.11f, 0.03f, 0.07f}, kSlate);
        gull.AddChild(name + (side < 0 ? "Left" : "Right"), {side * 0.06f, 0.13f, 0})
            .Add<ModelRenderer>(wing.Build())
            .Moving();
    }
}

/// `flight` runs from -1, out of sight on one side, through 0, on the perch, to 1, out of sight on the other.
void PoseGulls(Pose& pose, float (*flight)(float time)) {
    for (std::size_t i = 0; i < kGulls.size(); ++i) {
        const std::string name = kGulls[i];
        const auto lag = static_cast<float>(i);
        // Each gull is a quarter of a second behind the one before. The last lands at 3.4 + 0.5 =
        // 3.9 seconds, still within the clip of 4.
        const float along = flight(pose.time - 0.25f * lag);
        // 0 on the perch and 1 as soon as `along` is a thirtieth away from it, so wings open and
        // fold close to the hotel.
        const float aloft = engine::Clamp01(std::abs(along) * 30);
        // The flight goes from x = 26 to -26. The root makes the gull climb steeply at first: a
        // quarter of the way out it is already at half the full height, 1.75.
        pose[name].position = {-26 * along, 3.5f * std::sqrt(std::abs(along)), 0};
        // On the perch the gull nods; cutting the wave off at 0 leaves pauses between nods and
        // keeps the head from tipping back. Aloft it turns to -90 degrees, which faces the way it
        // flies.
        pose[name].rotation = {(1 - aloft) * 30 * std::max(pose.Wave(3, lag / 3), 0.0f), -40 - 50 * aloft, 0};
        for (const float side : kSides) {
            engine::BonePose& wing = pose[name + (side < 0 ? "Left" : "Right")];
            // Folded wings lie back along the body at 75 degrees; aloft that fades out and the
            // flapping fades in. `side` mirrors the two wings.
            wing.rotation = {0, side * 75 * (1 - aloft), side * aloft * 40 * std::sin(pose.time * 16 + lag)};
            wing.scale = Vec3(0.7f + 0.3f * aloft);
        }
    }
}

/// The enemies strike a second after the level is lost.
void PoseBlow(Pose& pose) {
    const float since = pose.time - 1;
    // Still until the blow, then a swing that dies away. When the clip ends, 2.5 seconds after the
    // blow, about 0.002 of it is left, so the hotel does not visibly snap upright.
    const float wobble = since < 0 ? 0 : std::sin(since * 26) * std::exp(-2.5f * since);
    pose["Hotel"].rotation.z = 9 * wobble;
    // The hotel gets wider as it gets lower, and the other way round, like something soft.
    pose["Hotel"].scale = Vec3(1) + Vec3(0.12f, -0.2f, 0) * wobble;
}

std::shared_ptr<const engine::AnimatorController> SceneryAnimations() {
    using engine::Ease;
    using engine::Eased;
    // Wraps a flight in a pose function. Flights are plain function pointers, so the lambdas
    // passed in must not capture anything.
    const auto gulls = [](float (*flight)(float)) { return [flight](Pose& pose) { PoseGulls(pose, flight); }; };
    auto scenery = std::make_shared<engine::AnimatorController>();
    // Runs from -1 to 0, where idle holds the gulls and where flying out begins, so the states
    // join without a jump.
    scenery->AddState("bird_fly_in",
                      Clip::Once(4).Bones(gulls([](float t) { return Eased(Ease::OutQuad, t / 3.4f) - 1; })));
    scenery->AddState("idle", Clip::Once(4).Bones(gulls([](float) { return 0.0f; })));
    scenery->AddState("bird_fly_out",
                      Clip::Once(4).Bones(gulls([](float t) { return Eased(Ease::InQuad, t / 3.4f); })));
    // Two pose functions share the clip, since one moves the hotel and the other the gulls. The
    // gulls flee in 1.8 seconds, about half the time of an ordinary departure.
    scenery->AddState(
        "lose", Clip::Once(3.5f).Bones(PoseBlow).Bones(gulls([](float t) { return Eased(Ease::InQuad, t / 1.8f); })));
    return scenery;
}

/// Goes round `centre` for ever, on the water.
void AddCruiser(Object& parent, Model model, Vec3 centre, Vec2 radii, float seconds, float roll) {
    auto course = std::make_shared<engine::AnimatorController>();
    course->AddState("Cruise", Clip::Loop(seconds).Bones([radii, roll](Pose& pose) {
        // A quarter of a period apart, the two waves trace an oval.
        const float sine = pose.Wave();
        const float cosine = pose.Wave(1, 0.25f);
        pose[""].position = {radii.x * sine, 0, radii.y * cosine};
        // The heading is the direction of the oval's own slope, so the bow follows the course,
        // even when a negative radius reverses it. Twelve whole rolls fit in a loop, so its end
        // meets its start.
        pose[""].rotation = {0, glm::degrees(std::atan2(radii.x * cosine, -radii.y * sine)), roll * pose.Wave(12)};
    }));
    Object& cruiser = parent.AddChild("Cruiser", centre + engine::kUp * kSeaLevel);
    cruiser.Add<ModelRenderer>(std::move(model)).Moving();
    cruiser.Add<Animator>().SetController(course);
}

void AddIslet(Object& parent, const Chapter& chapter, Vec3 at, float radius) {
    Place(parent, Island(chapter, {radius, radius * 0.8f}), at);
    // Angles taken from the position make islets built of the same parts look different.
    Place(parent, garden::Tree(chapter.trees), at + Vec3(0.1f * radius, 0, -0.2f), at.x * 40)
        .SetLocalScale(radius * 0.42f);
    Place(parent, garden::Bush(), at + Vec3(-0.35f, 0, 0.15f) * radius).SetLocalScale(0.55f);
    Place(parent, garden::Rock(), at + Vec3(0.7f * radius, -0.15f, 0.4f * radius), at.z * 30).SetLocalScale(0.7f);
}

Object& AddHotelIsland(Object& parent, const Chapter& chapter) {
    Place(parent, Island(chapter, {4.1f, 1.75f}), kHotelIsland);
    for (const float side : kSides) {
        Place(parent, garden::Tree(chapter.trees), kHotelIsland + Vec3(side * 2.65f, 0, -0.2f), side * 50)
            .SetLocalScale(0.6f);
        Place(parent, garden::Bush(kPink), kHotelIsland + Vec3(side * 1.0f, 0, 0.85f)).SetLocalScale(0.4f);
        Place(parent, Parasol(side < 0 ? kOrange : kPink), kHotelIsland + Vec3(side * 3.55f, -0.1f, 0.3f));
    }
    ModelBuilder pier;
    pier.Box({0, -0.04f, 0}, {0.7f, 0.12f, 1.5f}, Surface::Planks(kPaleWood, kWood, 0.18f));
    Place(parent, pier.Build(), kHotelIsland + Vec3(0, 0, 1.25f));

    // It leans back, or the camera would see little but its roof.
    ModelBuilder front;
    // The lean and the squashed proportions are built into the model, which leaves the rotation
    // and scale of the "Hotel" object free for PoseBlow to animate.
    front.Add(HotelFront(), {}, Vec3(-28, 0, 0), {0.34f, 0.28f, 0.16f});
    Object& hotel = parent.AddChild("Hotel", kHotelIsland + Vec3(0, 0, 0.45f));
    hotel.Add<ModelRenderer>(front.Build());
    return parent.AddChild("Capital", kHotelIsland + Vec3(0, 0.1f, 0.9f));
}

}  // namespace

Scenery Build(const Chapter& chapter) {
    Object& root = Object::Create("Lagoon");
    ModelBuilder sea;
    sea.Quad({0, kSeaLevel, 0}, {160, 160}, Surface::Water(chapter.sea, chapter.sea.Lighter(0.13f), 1.7f));
    Place(root, sea.Build(), {});

    // All of these keep clear of the largest board; the farther ones are for wide and tall windows.
    for (const float side : kSides) {
        // `side` also shifts z, so the pair is staggered and not mirrored: the right islet lies at
        // z = 1, the left at -4.
        AddIslet(root, chapter, {side * 8, 0, side * 2.5f - 1.5f}, 1.5f);
        AddIslet(root, chapter, {side * 5.2f, 0, 9.8f + side * 0.4f}, 1.5f);
        AddIslet(root, chapter, {side * 13, 0, 4 - side * 2}, 2.3f);
        AddIslet(root, chapter, {side * 13.5f, 0, -8 - side}, 2);
        AddIslet(root, chapter, {side * 5.5f, 0, -17.5f - side}, 1.7f);
    }
    // The boats take 36, 40 and 30 seconds for a round, so they do not move in step.
    AddCruiser(root, Boat(kOrange), {0, 0, 9.6f}, {2.6f, 0.9f}, 36, 5);
    AddCruiser(root, Boat(kWhite), {-9, 0, -11.5f}, {2, 1.2f}, 40, 5);
    AddCruiser(root, Boat(kPink), {9, 0, -4}, {1.2f, 1.6f}, 30, 5);
    // Only shadows, so that nothing but the drones seems to be on the board.
    const Model shoal = Shoal(chapter.sea.Darker(0.13f));
    // One negative radius sends a shoal round the other way from the boats. The roll is 0, as a
    // shadow must stay flat on the water.
    AddCruiser(root, shoal, {1, 0, -1.5f}, {4.4f, -4.6f}, 44, 0);
    AddCruiser(root, shoal, {-1.5f, 0, 2}, {-3.4f, 4.4f}, 37, 0);

    // Parent of what the scenery's animator moves; its bones are looked up by name among these
    // children.
    Object& animated = root.AddChild("Background");
    Object& capital = AddHotelIsland(animated, chapter);
    for (std::size_t i = 0; i < kGulls.size(); ++i) AddGull(animated, kGulls[i], kHotelIsland + kPerches[i]);
    return {capital, animated.Add<Animator>().SetController(SceneryAnimations())};
}

}  // namespace content::lagoon
