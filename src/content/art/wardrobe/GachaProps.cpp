/*
 * Builds the props of the gacha: a capsule machine, a pedestal and a present, put together from
 * simple solids. The static helpers each return one model; the Build functions hang those models
 * on child objects and give the parent an animator. Clips find their targets by child name, so
 * "Box", "Lid", "Dust", "Burst", "Capsules" and "Crank" must read the same in the hierarchy and in
 * the clips. The present goes from Drop to Idle by itself, and to Open on the trigger "open".
 */
#include "content/art/wardrobe/GachaProps.h"

#include <array>

#include "content/art/Palette.h"
#include "content/art/characters/Controllers.h"
#include "content/art/effects/Effects.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ModelRenderer.h"
#include "engine/timing/Ease.h"

namespace content::wardrobe {
using namespace palette;
using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Pose;

namespace {

constexpr float kBoxHeight = 0.8f;
// OutBounce meets the floor at 1 / 2.75 and 2 / 2.75 of this time, which is 0.4 s and 0.8 s; the
// "Bump" events are computed from the same phases and follow any change here.
constexpr float kDropSeconds = 1.1f;
constexpr float kDropHeight = 5;
/// The phases at which the bouncing ease meets the floor.
constexpr std::array kBumps{1 / 2.75f, 2 / 2.75f};
constexpr float kOpenSeconds = 1.2f;
/// The phase of the opening at which the lid goes.
constexpr float kBurst = 0.22f;

// Returns the new child and not the parent, so that a call can be nested to hang one part on
// another, as the lid on the box.
Object& AddPart(Object& parent, const char* name, Vec3 position, Model model) {
    return parent.AddChild(name, position).Add<engine::ModelRenderer>(std::move(model)).Moving().Self();
}

Model Cabinet(Color paint, Color trim) {
    ModelBuilder machine;
    machine.Box({0, 0.06f, 0}, {1.14f, 0.12f, 1.0f}, paint.Darker(0.3f));
    machine.Box({0, 0.47f, 0}, {1.04f, 0.76f, 0.9f}, Lit(paint, 0.2f)).Bevel(0.1f).Taper(0.86f);
    machine.Cylinder({0, 0.88f, 0}, 0.45f, 0.1f, Lit(trim, 0.3f));
    machine.Cylinder({0.17f, 0.56f, 0.42f}, 0.17f, 0.05f, Lit(kWhite, 0.3f)).Turn(86, 0, 0);
    machine.Box({-0.24f, 0.62f, 0.41f}, {0.16f, 0.2f, 0.04f}, trim).Bevel(0.02f);
    machine.Box({-0.24f, 0.62f, 0.43f}, {0.03f, 0.12f, 0.02f}, kInk).Bevel(0);
    machine.Box({-0.18f, 0.27f, 0.43f}, {0.32f, 0.24f, 0.06f}, kInk);
    machine.Sphere({-0.18f, 0.25f, 0.45f}, 0.09f, Lit(kLime));
    machine.Dome({0, 1.8f, 0}, {0.32f, 0.16f, 0.32f}, Lit(paint, 0.2f));
    machine.Star({0, 2.06f, 0}, 0.17f, 0.1f, Lit(kYellow));
    // The glass shares its centre, 1.33 up, with the "Capsules" child. The widest layers of the
    // heap reach about 0.36 + 0.142 = 0.50 from there, inside the radius of 0.57, so the heap can
    // turn without poking through.
    machine.Sphere({0, 1.33f, 0}, 0.57f, Surface::Glowing(kSky.WithAlpha(0.3f)));
    machine.Ellipsoid({0.27f, 1.62f, 0.4f}, {0.1f, 0.04f, 0.02f}, Surface::Glowing(kWhite)).Turn(-30, 30, -40);
    return machine.Build();
}

Model Capsules() {
    constexpr std::array kColors{kPink, kBlue, kYellow, kLime, kPurple, kOrange, kTeal};
    struct Layer {
        int count;
        float radius;
        float height;
    };
    ModelBuilder heap;
    // Counts across the layers, so the colours run on instead of starting again: the second layer
    // begins at made = 5, which is orange.
    std::size_t made = 0;
    for (const Layer layer : {Layer{5, 0.25f, -0.26f}, Layer{7, 0.36f, -0.03f}, Layer{4, 0.22f, 0.18f}}) {
        for (int i = 0; i < layer.count; ++i, ++made) {
            const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(layer.count);
            const Vec3 centre = Around(yaw, layer.radius, layer.height);
            heap.Sphere(centre, 0.142f, Lit(kWhite, 0.3f));
            heap.Dome(centre, Vec3(0.15f), Lit(kColors[made % kColors.size()], 0.3f)).Turn(50, yaw + 40, 0);
        }
    }
    return heap.Build();
}

Model Crank(Color trim) {
    ModelBuilder crank;
    crank.Box({0, 0, 0}, {0.3f, 0.08f, 0.09f}, trim.Darker(0.15f));
    return crank.Build();
}

/// A box with a ribbon round it both ways.
void AddWrapped(ModelBuilder& box, float y, float side, float height, Color paper) {
    box.Box({0, y, 0}, {side, height, side}, Lit(paper, 0.25f)).Bevel(0.05f);
    // Each ribbon is 0.03 longer and 0.02 higher than the paper, so it stands proud of every face
    // it crosses instead of lying in the same plane.
    box.Box({0, y, 0}, {0.2f, height + 0.02f, side + 0.03f}, Lit(kGold, 0.4f)).Bevel(0.015f);
    box.Box({0, y, 0}, {side + 0.03f, height + 0.02f, 0.2f}, Lit(kGold, 0.4f)).Bevel(0.015f);
}

Model Carton() {
    ModelBuilder carton;
    // Centred at half its height, the box has its base at y = 0. Squash scales about that origin,
    // so the base stays on the floor.
    AddWrapped(carton, kBoxHeight / 2, 1, kBoxHeight, kPink);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        for (float side : kSides) {
            // One star sits high and the other low on each side: side 1 gives x 0.3 and y 0.51,
            // side -1 gives x -0.3 and y 0.25. Both keep clear of the ribbon, which is 0.1 wide to
            // either side of the middle.
            carton.Star(engine::Yaw(yaw) * Vec3(side * 0.3f, 0.38f + side * 0.13f, 0.5f), 0.11f, 0.04f, Lit(kWhite))
                .Turn(0, yaw, side * 15);
        }
    }
    // A glowing plate in the mouth of the box, hidden under the lid until that flies off.
    carton.Box({0, kBoxHeight, 0}, {0.88f, 0.04f, 0.88f}, Surface::Glowing(kLampLight)).Bevel(0);
    return carton.Build();
}

Model Lid() {
    ModelBuilder lid;
    // Modelled from the rim of the box: it reaches from -0.07 to 0.17 and is 1.12 wide against 1,
    // so it overlaps the carton's top edge.
    AddWrapped(lid, 0.05f, 1.12f, 0.24f, kPink.Lighter(0.2f));
    for (float side : kSides) {
        lid.Torus({side * 0.23f, 0.34f, 0}, 0.15f, 0.06f, Lit(kGold, 0.4f))
            .Stretch({1.25f, 1.6f, 0.85f})
            .Turn(90, 0, 0);
    }
    lid.Sphere({0, 0.26f, 0}, 0.11f, Lit(kBrass, 0.4f));
    return lid.Build();
}

/// Flattens the box by a share of its height, keeping its volume; below 0 it stretches.
void Squash(Pose& pose, float amount) { pose["Box"].scale = {1 + amount / 2, 1 - amount, 1 + amount / 2}; }

// The box falls and spins to rest, flattening at each bump. The impact fades to nothing 0.06 of a
// phase either side of a bump, so the two never overlap. The first weighs 1.2 - 0.36 = 0.84 and
// flattens by about 0.33; the second weighs 0.47 and flattens by about 0.19.
void Fall(Pose& pose) {
    pose["Box"].position.y = kDropHeight * (1 - Eased(Ease::OutBounce, pose.phase));
    pose["Box"].rotation.y = -200 * (1 - Eased(Ease::OutQuad, pose.phase));
    float impact = 0;
    for (const float bump : kBumps) impact += (1.2f - bump) * engine::Clamp01(1 - std::abs(pose.phase - bump) / 0.06f);
    Squash(pose, 0.4f * impact);
}

void Fidget(Pose& pose) {
    // Cut off at 0, so the hop, the tilt and the rattle of the lid rest while the wave is
    // negative. Squash takes the uncut wave: the box stretches as it hops and sinks in between.
    const float fit = std::max(0.0f, pose.Wave());
    pose["Box"].position.y = 0.14f * fit;
    pose["Box"].rotation.z = 8 * fit * pose.Wave(6);
    pose["Lid"].position.y = 0.09f * fit * std::abs(pose.Wave(4));
    Squash(pose, -0.07f * pose.Wave());
}

// Two ramps in turn: windUp fills until kBurst, then flight runs from 0 to 1 over the rest. At
// phase 0.11 the box is flattened by 0.175 and the lid has not moved; at 0.61 flight is 0.5 and
// the lid has covered three quarters of its way. OutElastic overshoots 1, which makes the amount
// negative and lets the box spring taller than it was.
void BlowOpen(Pose& pose) {
    const float windUp = engine::Clamp01(pose.phase / kBurst);
    const float flight = engine::Clamp01((pose.phase - kBurst) / (1 - kBurst));
    Squash(pose, 0.35f * windUp * (1 - Eased(Ease::OutElastic, flight)));
    pose["Lid"].position = Vec3(-1.2f, 5, 0) * Eased(Ease::OutQuad, flight);
    pose["Lid"].rotation = Vec3(-120, 0, 160) * flight;
}

std::shared_ptr<const engine::AnimatorController> BoxAnimations() {
    Clip drop = Clip::Once(kDropSeconds).Bones(Fall);
    for (const float bump : kBumps) drop.Event(bump * kDropSeconds, "Bump");
    drop.EventAtEnd("Dropped").Drive([](Object& box, float phase) {
        box.Child("Dust").SetActive(phase >= kBumps[0]);
        // Open leaves the burst switched on, so a new fall has to switch it off.
        box.Child("Burst").SetActive(false);
    });

    auto box = std::make_shared<engine::AnimatorController>();
    box->Trigger("open");
    box->AddState("Drop", std::move(drop));
    box->AddState("Idle", Clip::Loop(1.3f).Bones(Fidget));
    box->AddState("Open", Clip::Once(kOpenSeconds).Bones(BlowOpen).Drive([](Object& opened, float phase) {
        opened.Child("Burst").SetActive(phase >= kBurst);
    }));
    box->From("Drop", "Idle").AtEnd();
    // Allowed from any state, so the box can be opened before it has landed.
    box->FromAny("Open").On("open").Fade(0.05f);
    return box;
}

}  // namespace

Model Pedestal(float radius, Color color) {
    ModelBuilder stand;
    stand.Cylinder({0, -0.06f, 0}, radius, 0.12f, Lit(color.Lighter(0.65f), 0.3f));
    stand.Cylinder({0, -0.13f, 0}, radius * 1.1f, 0.12f, Lit(color, 0.3f));
    for (int i = 0; i < 12; ++i) {
        stand.Sphere(Around(30.0f * static_cast<float>(i), radius * 1.1f, -0.13f), 0.032f,
                     Surface::Glowing(kLampLight));
    }
    return stand.Build();
}

void BuildCapsuleMachine(Object& object, Color paint, Color trim) {
    AddPart(object, "Capsules", {0, 1.33f, 0}, Capsules());
    AddPart(object, "Crank", {0.17f, 0.56f, 0.47f}, Crank(trim));
    AddPart(object, "Cabinet", {}, Cabinet(paint, trim));
    // In one loop of 9 s the heap makes one turn and the crank three. Whole turns make the end of
    // the loop meet its start.
    object.Add<engine::Animator>().SetController(controllers::Looping(Clip::Loop(9).Bones([](Pose& pose) {
        pose["Capsules"].rotation = {4 * pose.Wave(7), 360 * pose.phase, 4 * pose.Wave(5)};
        pose["Crank"].rotation.z = 1080 * pose.phase;
    })));
}

// The same carton and lid as in BuildPrizeBox, at the same offset, merged into one model without
// moving parts.
Model PrizeBoxModel() {
    ModelBuilder box;
    box.Add(Carton());
    box.Add(Lid(), {0, kBoxHeight, 0});
    return box.Build();
}

engine::Animator& BuildPrizeBox(Object& object) {
    // The lid is a child of the box, so it falls, turns and squashes with it. The effects hang on
    // `object` itself and keep still.
    AddPart(AddPart(object, "Box", {}, Carton()), "Lid", {0, kBoxHeight, 0}, Lid());
    Object& dust = object.AddChild("Dust");
    effects::Sparkle(dust);
    Object& burst = object.AddChild("Burst", {0, kBoxHeight, 0});
    effects::Stars(burst);
    for (Object* effect : {&dust, &burst}) effect->SetActive(false);
    return object.Add<engine::Animator>().SetController(BoxAnimations());
}

}  // namespace content::wardrobe
