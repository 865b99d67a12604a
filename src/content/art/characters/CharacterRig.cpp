/*
 * Assembles a character from separately drawn bones and dresses it. Build creates the bones
 * without models and keeps references to them, then Dress fills in the models from a look, and the
 * Animator moves the bones afterwards. Because clothes only replace models, the bones, the
 * attached objects and the running clip stay as they are. FigureModel puts the same parts into one
 * rigid model without any bones.
 */
#include "content/art/characters/CharacterRig.h"

#include "content/art/characters/Bones.h"
#include "content/art/characters/Clothes.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"

namespace content {
using namespace anatomy;
using engine::ModelRenderer;
using engine::Object;

namespace {

constexpr Vec3 kHips{0, kHipHeight, 0};
constexpr Vec3 kCarryPoint{0, 0.72f, 0.5f};

// Mirrors a joint by its x alone: the shoulder at 0.215 moves to -0.215 for the left side.
Vec3 OnSide(float side, Vec3 joint) { return {side * joint.x, joint.y, joint.z}; }

// The head's tilt and the arms' spread belong to the models, so that every bone is at rest unturned.

Model TiltedHead(const Look& look, Expression expression) {
    ModelBuilder head;
    head.Add(HeadModel(look, expression), kHeadCentre, Vec3(-kHeadTilt, 0, 0));
    return head.Build();
}

Model SpreadArm(const Look& look, float side) {
    ModelBuilder arm;
    arm.Add(ArmModel(look), Vec3(0.0f), Vec3(0, 0, side * kArmSpread));
    return arm.Build();
}

// The name must be the one from Bones.h, since clips address the bone by it.
ModelRenderer& AddBone(Object& parent, std::string_view name, Vec3 joint) {
    return parent.AddChild(std::string(name), joint).Add<ModelRenderer>().Moving();
}

/// A pace of its own for each look, or a crowd would breathe and step in unison.
float Tempo(const Look& look) { return 0.93f + 0.14f * glm::fract(look.hair.color.g * 37 + look.top.color.b * 53); }

}  // namespace

CharacterRig& CharacterRig::Build(Object& object, const Look& look, controllers::Shared controller) {
    auto& rig = object.Add<CharacterRig>();
    rig.torso = AddBone(object, bones::kBody, kHips);
    Object& body = rig.torso->Self();
    rig.head = AddBone(body, bones::kHead, kNeck);
    rig.headTop = rig.head->Self().AddChild("HeadTop", kHeadCentre + Vec3(0, kHeadRadii.y, 0));
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const float side = kSides[i];
        rig.arms[i] = AddBone(body, bones::Arm(side), OnSide(side, kShoulder));
        rig.legs[i] = AddBone(body, bones::Leg(side), OnSide(side, kHip));
        // The arm bone is unturned at rest, so the hand must repeat the spread built into the
        // arm's model: 0.27 turned by 16 degrees puts the right wrist at about (0.07, -0.26, 0).
        const Vec3 wrist = engine::Euler(0, 0, side * kArmSpread) * Vec3(0, -kArmLength, 0);
        (side < 0 ? rig.leftHand : rig.rightHand) = rig.arms[i]->Self().AddChild(std::string(bones::Hand(side)), wrist);
    }
    // A child of the character itself, not of the body bone, which is why it does not sway.
    rig.carry = object.AddChild("Carry", kCarryPoint);
    rig.Dress(look);

    AddBone(object, bones::kShadow, Vec3(0.0f)).Blob(0.45f);
    rig.animator = object.Add<engine::Animator>().SetController(std::move(controller));
    // Between 0.93 and 1.07. Set only here: a later Dress keeps the old pace.
    rig.animator->speed = Tempo(look);
    return rig;
}

void CharacterRig::Dress(const Look& newLook) {
    look = newLook;
    torso->model = TorsoModel(look);
    head->model = TiltedHead(look, expression);
    // One model serves both legs, while the arms need one each because their spread is mirrored.
    const Model leg = LegModel(look);
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        arms[i]->model = SpreadArm(look, kSides[i]);
        legs[i]->model = leg;
    }
}

void CharacterRig::SetExpression(Expression newExpression) {
    // Remembered so that the next Dress keeps the face, just as Dress stores the look for this
    // method.
    expression = newExpression;
    head->model = TiltedHead(look, expression);
}

Object& CharacterRig::Hold(Model prop) {
    // Each call adds another object and leaves earlier props in the hand.
    return rightHand->AddChild("Prop").Add<ModelRenderer>(std::move(prop)).Moving().Self();
}

Model FigureModel(const Look& look) {
    ModelBuilder figure;
    figure.Add(TorsoModel(look), kHips);
    // Thumbnails are seen from the front, where the tilt meant for the high camera would show only chin.
    figure.Add(HeadModel(look), kHips + kNeck + kHeadCentre);
    // Without bones the joints are added up by hand: the shoulders end at 0.4 + 0.31 = 0.71 above
    // the floor.
    for (float side : kSides) {
        figure.Add(SpreadArm(look, side), kHips + OnSide(side, kShoulder));
        figure.Add(LegModel(look), kHips + OnSide(side, kHip));
    }
    return figure.Build();
}

}  // namespace content
