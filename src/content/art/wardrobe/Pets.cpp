/*
 * Models three pets and animates them with one shared set of clips. A breed's function fills an
 * Animal with a builder for each part and the places of the joints; BuildPet turns these into a
 * hierarchy with "Body" at its root and the head, tail and legs below it. The clips address the
 * bones by those names, so one controller design fits all the breeds. The bool "isWalking" on the
 * returned animator switches between standing and trotting.
 */
#include "content/art/wardrobe/Pets.h"

#include <array>
#include <vector>

#include "content/art/Modelling.h"
#include "content/art/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ModelRenderer.h"

namespace content::wardrobe {
using namespace palette;
using engine::Clip;
using engine::Object;
using engine::Pose;

namespace {

// Leg i hangs from hips[i]. There are four names, so a pet with more hips would throw in BuildPet.
constexpr std::array kLegs{"Leg0", "Leg1", "Leg2", "Leg3"};
// Has to agree with the hips and the legs, or the pet floats or sinks. Four-legged: 0.25 - 0.07 -
// 0.14 - 0.042 is about 0, the floor. Duckling: 0.25 - 0.1 - 0.13 - 0.022 gives the same.
constexpr float kBodyHeight = 0.25f;

/// Each part is modelled about its joint, and the joints are measured from the middle of the body.
struct Animal {
    ModelBuilder body;
    ModelBuilder head;
    ModelBuilder tail;
    // One model serves for all the legs, so it must look right on both sides.
    ModelBuilder leg;
    Vec3 neck{0, 0.25f, 0.18f};
    // Listed round the body and not left, right, left, right: 0 and 2 are diagonal, as are 1 and
    // 3. The trot relies on this order. The length of the list decides how many legs are made.
    std::vector<Vec3> hips{
        {-0.09f, -0.07f, 0.13f}, {0.09f, -0.07f, 0.13f}, {0.09f, -0.07f, -0.14f}, {-0.09f, -0.07f, -0.14f}};
};

void AddFace(ModelBuilder& head, Color fur) {
    head.Ellipsoid({0, 0, 0}, {0.235f, 0.2f, 0.2f}, Lit(fur, 0.3f));
    for (float side : kSides) {
        head.Ellipsoid({side * 0.095f, 0.035f, 0.172f}, {0.032f, 0.044f, 0.02f}, kInk)
            .Turn(-8, side * 22, 0)
            .NoShadow();
        // The 0.008 is not multiplied by `side`, so the glint is shifted the same way in both
        // eyes, as from one light: x is 0.103 in one and -0.087 in the other.
        head.Sphere({side * 0.095f + 0.008f, 0.052f, 0.188f}, 0.012f, Surface::Glowing(kWhite)).NoShadow();
        head.Ellipsoid({side * 0.16f, -0.04f, 0.135f}, {0.035f, 0.024f, 0.014f}, kRose)
            .Turn(0, side * 42, 0)
            .NoShadow();
    }
}

// The parts that puppy and kitten share. The tail stays empty and the head has only its face; the
// caller adds the rest.
Animal FourLegged(Color fur, Color collar) {
    Animal pet;
    pet.body.Capsule({0, 0, -0.12f}, {0, 0.01f, 0.1f}, 0.145f, fur);
    pet.body.Ellipsoid({0, -0.01f, 0.17f}, {0.1f, 0.11f, 0.09f}, kWhite);
    pet.body.Torus({0, 0.09f, 0.15f}, 0.115f, 0.028f, collar).Turn(30, 0, 0);
    pet.body.Sphere({0, 0.0f, 0.27f}, 0.036f, Lit(kGold));
    // Starts at the origin, which becomes the hip, so turning the bone swings the leg from its
    // top.
    pet.leg.Capsule({0, 0, 0}, {0, -0.11f, 0}, 0.052f, fur);
    pet.leg.Ellipsoid({0, -0.14f, 0.015f}, {0.058f, 0.042f, 0.07f}, kWhite);
    AddFace(pet.head, fur);
    return pet;
}

Animal Puppy() {
    const Color fur = Color::Hex(0xf5ab55);
    Animal pet = FourLegged(fur, kRed);
    pet.head.Ellipsoid({0, -0.06f, 0.17f}, {0.1f, 0.075f, 0.085f}, Lit(kWhite, 0.3f));
    // Centred near the front of the muzzle, which ends at z = 0.17 + 0.085 = 0.255, so the nose
    // sticks out at its tip.
    pet.head.Ellipsoid({0, -0.025f, 0.25f}, {0.036f, 0.026f, 0.022f}, kInk);
    pet.head.Ellipsoid({0, -0.125f, 0.215f}, {0.032f, 0.042f, 0.016f}, kPink);
    for (float side : kSides) {
        pet.head.Ellipsoid({side * 0.23f, 0.02f, 0}, {0.06f, 0.15f, 0.095f}, kDarkWood).Turn(0, 0, side * 22);
    }
    pet.tail.Capsule({0, 0, 0}, {0, 0.15f, -0.07f}, 0.04f, fur);
    pet.tail.Sphere({0, 0.17f, -0.08f}, 0.048f, kWhite);
    return pet;
}

Animal Kitten() {
    const Color fur = Color::Hex(0xaaa6d0);
    Animal pet = FourLegged(fur, kTeal);
    pet.head.Sphere({0, -0.025f, 0.205f}, 0.02f, kPink);
    for (float side : kSides) {
        pet.head.Ellipsoid({side * 0.038f, -0.06f, 0.18f}, {0.048f, 0.036f, 0.03f}, Lit(kWhite, 0.3f));
        pet.head.Cone({side * 0.145f, 0.21f, 0}, 0.09f, 0.17f, fur).Stretch({1, 1, 0.6f}).Turn(0, 0, side * -24);
        // The inner ear is smaller than the fur cone but 0.03 further forward, so it shows at the
        // front only. Both need the same tilt to stay aligned.
        pet.head.Cone({side * 0.14f, 0.2f, 0.03f}, 0.055f, 0.12f, kRose).Stretch({1, 1, 0.6f}).Turn(0, 0, side * -24);
        // Two whiskers a side fan out from one point on the cheek, their outer ends at different
        // heights.
        for (float y : {-0.02f, -0.08f})
            pet.head.Rod({side * 0.14f, -0.05f, 0.17f}, {side * 0.31f, y, 0.17f}, 0.006f, kWhite);
    }
    for (float x : {-0.055f, 0.0f, 0.055f})
        pet.head.Ellipsoid({x, 0.15f, 0.11f}, {0.016f, 0.05f, 0.025f}, kSlate).Turn(-50, 0, 0);
    pet.tail.Capsule({0, 0, 0}, {0, 0.14f, -0.1f}, 0.036f, fur);
    // The dark tip starts exactly where the first piece of the tail ends; move both points
    // together.
    pet.tail.Capsule({0, 0.14f, -0.1f}, {0, 0.32f, -0.07f}, 0.038f, kSlate);
    return pet;
}

/// In a page's cap, like the staff.
Animal Duckling() {
    Animal pet;
    pet.neck = {0, 0.27f, 0.08f};
    // Two hips replace the default four, so only "Leg0" and "Leg1" come into being.
    pet.hips = {{-0.085f, -0.1f, 0.02f}, {0.085f, -0.1f, 0.02f}};
    pet.body.Ellipsoid({0, 0.02f, -0.02f}, {0.195f, 0.165f, 0.23f}, Lit(kYellow, 0.3f));
    for (float side : kSides) {
        pet.body.Ellipsoid({side * 0.195f, 0.04f, -0.03f}, {0.04f, 0.09f, 0.14f}, kGold).Turn(15, 0, side * 18);
    }
    AddFace(pet.head, kYellow);
    pet.head.Ellipsoid({0, -0.045f, 0.21f}, {0.09f, 0.036f, 0.08f}, kCoral);
    pet.head.Cylinder({0.03f, 0.235f, 0}, 0.095f, 0.1f, kRed).Turn(0, 0, -10);
    pet.head.Cylinder({0.025f, 0.205f, 0}, 0.1f, 0.035f, kWhite).Bevel(0.01f).Turn(0, 0, -10);
    pet.tail.Cone({0, 0.05f, -0.03f}, 0.075f, 0.15f, kYellow).Turn(-45, 0, 0);
    pet.leg.Capsule({0, 0, 0}, {0, -0.11f, 0}, 0.022f, kCoral);
    pet.leg.Ellipsoid({0, -0.13f, 0.04f}, {0.065f, 0.022f, 0.085f}, kCoral);
    return pet;
}

// Pairs a name with the function that models the pet, which runs only when one is built.
struct Breed {
    std::string_view name;
    Animal (*model)();
};

// The index is the pet's id. The size is fixed by kPetCount: with an entry too few this would
// still compile, leaving an empty name and a null function for BuildPet to call.
constexpr std::array<Breed, kPetCount> kBreeds{{{"Biscuit", Puppy}, {"Misty", Kitten}, {"Waddles", Duckling}}};

std::shared_ptr<const engine::AnimatorController> PetAnimations() {
    auto pet = std::make_shared<engine::AnimatorController>();
    pet->Bool("isWalking");
    pet->AddState("Idle", Clip::Loop(3).Bones([](Pose& pose) {
        pose["Body"].scale.y = 1 + 0.025f * pose.Wave(3);
        pose["Head"].rotation = {-10, 12 * pose.Wave(), 11 * pose.Wave(2)};
        pose["Tail"].rotation.z = 32 * pose.Wave(9);
    }));
    pet->AddState("Trot", Clip::Loop(0.34f).Bones([](Pose& pose) {
        // The absolute value turns each dip of the wave into another hop, so the body never sinks
        // below its standing height.
        pose["Body"].position.y = 0.08f * std::abs(pose.Wave());
        pose["Body"].rotation = {4 * pose.Wave(2), 0, 7 * pose.Wave()};
        pose["Head"].rotation.x = -14 - 5 * pose.Wave(2);
        pose["Tail"].rotation.z = 25 * pose.Wave();
        // Diagonal pairs step together.
        for (std::size_t i = 0; i < kLegs.size(); ++i) pose[kLegs[i]].rotation.x = 55 * pose.Wave() * kSides[i % 2];
    }));
    // The strings returned must match the names given to AddState above.
    pet->Choose([](const engine::Animator& animator) { return animator.GetBool("isWalking") ? "Trot" : "Idle"; });
    return pet;
}

// The part's own origin lands on `joint`, so the bone turns about it. Build is called on a const
// builder, which lets the same leg be built once per hip.
Object& AddBone(Object& parent, const char* name, Vec3 joint, const ModelBuilder& part) {
    return parent.AddChild(name, joint).Add<engine::ModelRenderer>(part.Build()).Moving().Self();
}

}  // namespace

std::string_view PetName(int idPet) { return kBreeds.at(idPet).name; }

engine::Animator& BuildPet(Object& object, int idPet) {
    // Looks the breed up first, so a bad id throws before `object` has been changed.
    const Animal pet = kBreeds.at(idPet).model();
    // Sits on `object` and not on "Body", so the bobbing and rolling of the clips don't move it.
    object.Add<engine::ModelRenderer>().Blob(0.32f);
    Object& body = AddBone(object, "Body", {0, kBodyHeight, 0}, pet.body);
    AddBone(body, "Head", pet.neck, pet.head);
    // The tail's joint is the same for every breed, unlike the neck and hips, so each tail is
    // modelled to fit this spot.
    AddBone(body, "Tail", {0, 0.07f, -0.21f}, pet.tail);
    for (std::size_t i = 0; i < pet.hips.size(); ++i) AddBone(body, kLegs.at(i), pet.hips[i], pet.leg);
    return object.Add<engine::Animator>().SetController(PetAnimations());
}

}  // namespace content::wardrobe
