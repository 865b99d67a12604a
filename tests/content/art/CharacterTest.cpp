/*
 * Checks the characters through what can be seen of them: the animator's state, where the posed
 * bones end up, and the models they wear. The fixture builds a rig with a chosen controller, and
 * the tests set its parameters, let the fades run out and then compare. The last test needs no rig
 * and measures the guests' figures directly.
 */
#include "content/art/characters/CharacterRig.h"
#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PlacedPart.h"
#include "support/EngineTest.h"

namespace content {
namespace {

class CharacterTest : public EngineTest {
protected:
    // The rig is made inside the build callback and handed out through a pointer, so it can be
    // used only once the build has returned.
    CharacterRig& Cast(controllers::Shared controller) {
        CharacterRig* rig = nullptr;
        engine::Build(
            [&] { rig = &CharacterRig::Build(engine::Object::Create("Actor"), looks::Bellhop(), controller); });
        return *rig;
    }

    /// The state once every fade is over, with the bones posed.
    std::string Settled(engine::Animator& animator) {
        Run(0.5f);
        // The tests read bone positions right after this, so the pose has to be applied for the
        // state just reached.
        animator.ApplyPose();
        return animator.StateName();
    }
};

// In these cases the fraction stands for carrying and a value of 1 or more for riding: 0.5 carries
// on foot, 1 rides with empty hands, and 3.5 does both.
TEST_F(CharacterTest, TheAvatarReadsRidingAndCarryingFromOneNumber) {
    struct Case {
        float withBox;
        bool run;
        const char* state;
        bool carries;
    };
    CharacterRig& rig = Cast(controllers::Avatar());
    // One rig goes through all the cases in turn, so each also tests the change from the state
    // before it.
    for (const Case& c : {Case{0, false, "Idle", false}, Case{0, true, "Run", false}, Case{0.5f, true, "Run", true},
                          Case{1, true, "Ride", false}, Case{3.5f, false, "RideIdle", true}}) {
        SCOPED_TRACE(c.withBox);
        rig.animator->SetFloat("WithBox", c.withBox);
        rig.animator->SetBool("Run", c.run);
        EXPECT_EQ(Settled(*rig.animator), c.state);
        // Takes the hand that is further back, so both must reach forward to count as carrying.
        EXPECT_EQ(std::min(rig.leftHand->Position().z, rig.rightHand->Position().z) > 0.2f, c.carries);
    }
}

TEST_F(CharacterTest, AGuestSleepsOnTheBedAndSitsUntilCalled) {
    CharacterRig& rig = Cast(controllers::HotelGuest());
    engine::Animator& animator = *rig.animator;
    animator.SetBool("ToBed", true);
    EXPECT_EQ(Settled(animator), "Sleep");
    EXPECT_LT(rig.headTop->Position().z, clips::kBedBehind.z);

    // Being called while standing must not linger and end the next rest.
    animator.SetBool("ToBed", false);
    animator.SetBool("Walk", true);
    EXPECT_EQ(Settled(animator), "Walk");
    animator.SetTrigger("stopSitting");
    // Gives the animator a step with the first trigger before the second is set. Had it lingered,
    // the guest would not stay seated below.
    Step();
    animator.SetTrigger("isSitting");
    EXPECT_EQ(Settled(animator), "SittingWC");
    animator.SetTrigger("stopSitting");
    EXPECT_EQ(Settled(animator), "Walk");

    animator.SetBool("Walk", false);
    animator.SetFloat("pee", 1);
    EXPECT_EQ(Settled(animator), "Pee");
}

TEST_F(CharacterTest, ANewUniformLeavesTheWorkAndThePropAlone) {
    CharacterRig& rig = Cast(controllers::Cleaner());
    const engine::Ref<engine::Object> mop = rig.Hold(props::Mop());
    rig.animator->SetBool("Walk", true);
    rig.animator->SetBool("Clean", true);
    ASSERT_EQ(Settled(*rig.animator), "Clean");
    const auto& torso = rig.Self().Child("Body").Require<engine::ModelRenderer>();
    // A copy, because dressing replaces the model that the reference above leads to.
    const Model before = torso.model;

    rig.Dress(looks::Cleaner(2));
    EXPECT_EQ(Settled(*rig.animator), "Clean");
    EXPECT_NE(torso.model.Id(), before.Id());
    // The mop was put in the hand before the change of clothes and must still hang from the same
    // bone.
    EXPECT_TRUE(mop->IsInside(*rig.rightHand));
}

// The lowest point of each figure must lie within 0.02 of the floor, and 34 parts is the most that
// one may have.
TEST(LooksTest, GuestsStandOnTheFloorAndStayCheapEnoughForCrowds) {
    for (const auto cast : {looks::MaleGuests(), looks::FemaleGuests()}) {
        for (const Look& look : cast) {
            const Model figure = FigureModel(look);
            EXPECT_NEAR(figure.Bounds().Min().y, 0, 0.02f);
            EXPECT_LE(figure.Parts().size(), 34u);
        }
    }
}

}  // namespace
}  // namespace content
