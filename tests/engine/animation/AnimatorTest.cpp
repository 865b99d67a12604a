/*
 * Exercises Animator through clips, states, transitions and events. A test first fills the shared
 * controller, then attaches an animator to the body and lets time pass with Run, in seconds, or
 * Step, one sixtieth of a second each. Results are read from the event counter, from the phase
 * handed to a driven clip, or from the height of a bone. Bones move only when poses are applied,
 * so heights are read through a helper that does this first.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimatorController.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A single key at time 0 keeps the bone at a constant offset, which is added to its rest position:
// the leg rests at 1, so a lift of 2 draws it at 3.
Clip Lifting(std::string bone, float height) { return Clip::Loop(1).Move(std::move(bone), {{0, {0, height, 0}}}); }

class Animators : public EngineTest {
protected:
    Animator& Animate() { return body.Add<Animator>().SetController(controller); }
    // The animator is passed as the listener too, so the subscription ends together with it.
    void Count(Animator& animator, std::string event) {
        animator.Listen(std::move(event), animator, [this] { ++heard; });
    }
    static float DrawnHeight(const Object& bone) {
        Animation::Get().ApplyPoses();
        return bone.LocalPosition().y;
    }

    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Object& body = Object::Create("Body");
    Object& leg = body.AddChild("Leg", {0, 1, 0});
    Object& arm = body.AddChild("Hips").AddChild("Arm");
    int heard = 0;
};

TEST_F(Animators, ATimerFollowsItsSpeedPausesAndEndsOnce) {
    float fill = -1;
    controller->Float("speed", 2);
    controller->AddState("Fill", Clip::Once(2).Drive([&](Object&, float phase) { fill = phase; }).EventAtEnd("Done"))
        .SpeedFrom("speed");
    Animator& timer = Animate();
    Count(timer, "Done");
    // At speed 2 the clip of 2 seconds takes 1, so half a second brings it to phase 0.5. The pause
    // adds nothing, and the remaining half second is 30 steps: 29 must stay silent and the next
    // one fires.
    Run(0.5f);
    timer.SetEnabled(false);
    Run(5);
    EXPECT_NEAR(fill, 0.5f, 1e-3f);
    timer.SetEnabled(true);
    Step(29);
    EXPECT_EQ(heard, 0);
    Step();
    EXPECT_EQ(heard, 1);
    Run(5);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(fill, 1);
}

TEST_F(Animators, CanBeRewoundAndDisabledFromTheirOwnEvent) {
    float fill = -1;
    controller->AddState("Fill", Clip::Once(1).Drive([&](Object&, float phase) { fill = phase; }).EventAtEnd("Done"));
    Animator& timer = Animate();
    timer.Listen("Done", timer, [&] {
        ++heard;
        timer.Rewind();
        // Rewinding alone would let the clip play again. Run(3) leaves time for three passes, so a
        // second call in the same round would show that disabling from within the event had no
        // effect.
        timer.SetEnabled(false);
    });
    for (int round = 1; round <= 2; ++round) {
        timer.SetEnabled(true);
        Run(3);
        EXPECT_EQ(heard, round);
        EXPECT_EQ(fill, 0);
    }
}

TEST_F(Animators, ALoopFiresOnEveryPassEvenSeveralInAStep) {
    controller->AddState("Dance", Clip::Loop(0.1f).Event(0.05f, "Beat").Event(0, "Other"));
    Animator& dancer = Animate();
    dancer.speed = 12;
    Count(dancer, "Beat");
    Run(1);
    // At speed 12 one second covers 12 seconds of clip, or 120 passes of 0.1. Each step spans 0.2,
    // that is two passes, so neither beat of a step may be dropped.
    EXPECT_EQ(heard, 120);
}

TEST_F(Animators, DestroyingTheObjectOrAListenerEndsTheEvents) {
    // The event is there twice at the same moment. The first call destroys the body, and the
    // second must then no longer be heard.
    controller->AddState("Pop", Clip::Loop(0.1f).EventAtEnd("Pop").EventAtEnd("Pop"));
    Animator& animator = Animate();
    Component& gone = Object::Create("Gone").Add<Component>();
    animator.Listen("Pop", gone, [] { FAIL(); });
    gone.Self().Destroy();
    animator.Listen("Pop", animator, [&] {
        ++heard;
        body.Destroy();
    });
    Run(1);
    // Applying poses must also cope with an animator whose object has just been destroyed.
    Animation::Get().ApplyPoses();
    EXPECT_EQ(heard, 1);
}

TEST_F(Animators, TriggersWaitForTheirTransitionAndHeldStatesIgnoreTheChooser) {
    controller->Bool("Walk").Trigger("sit").Trigger("stand");
    controller->AddState("Idle", Clip::Rest());
    controller->AddState("Walk", Clip::Loop(1));
    controller->AddState("Sitting", Clip::Loop(1)).Held();
    controller->AddState("Rising", Clip::Once(0.5f)).Held();
    controller->From("Idle", "Sitting").On("sit");
    controller->From("Sitting", "Rising").On("stand");
    controller->From("Rising", "Idle").AtEnd();
    controller->Choose([](const Animator& a) { return a.GetBool("Walk") ? "Walk" : "Idle"; });
    Animator& guest = Animate();
    const auto stateAfter = [&](float seconds) {
        Run(seconds);
        return guest.StateName();
    };

    guest.SetBool("Walk", true);
    EXPECT_EQ(stateAfter(0.1f), "Walk");
    // Walk has no transition for this trigger, so it stays pending. Once Walk is switched off, the
    // chooser leads to Idle, from where the waiting trigger goes on to Sitting.
    guest.SetTrigger("sit");
    EXPECT_EQ(stateAfter(0.1f), "Walk");
    guest.SetBool("Walk", false);
    EXPECT_EQ(stateAfter(0.1f), "Sitting");
    guest.SetBool("Walk", true);
    EXPECT_EQ(stateAfter(2), "Sitting");
    guest.SetTrigger("stand");
    EXPECT_EQ(stateAfter(0.4f), "Rising");
    // Rising ends after 0.5 seconds and leads to Idle, which is not held, so the chooser is heard
    // again and picks Walk.
    EXPECT_EQ(stateAfter(0.2f), "Walk");

    EXPECT_THROW(guest.SetBool("Run", true), std::invalid_argument);
    EXPECT_THROW(guest.SetFloat("Walk", 1), std::invalid_argument);
}

TEST_F(Animators, ATriggerSetOnEveryStepNeitherRestartsItsStateNorLingers) {
    controller->Trigger("open").Trigger("close");
    controller->AddState("Closed", Clip::Rest());
    controller->AddState("Open", Clip::Once(0.25f).EventAtEnd("Opened"));
    controller->FromAny("Open").On("open");
    controller->FromAny("Closed").On("close");
    Animator& door = Animate();
    Count(door, "Opened");
    for (int i = 0; i < 60; ++i) {
        // If the trigger restarted the state, the clip of 0.25 seconds would never reach its end.
        // If it were left over, the door would open again after the close below.
        door.SetTrigger("open");
        Step();
    }
    door.SetTrigger("close");
    Run(1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(door.IsInState("Closed"));
}

TEST_F(Animators, FadesBlendFromTheRestPoseAndAnOverlayTakesOnlyItsBones) {
    controller->Bool("Walk").Bool("Carry");
    controller->AddState("Idle", Clip::Rest());
    // The body has no bone called Tail, so this also covers a clip that moves a bone its object
    // lacks.
    controller->AddState("Walk", Lifting("Leg", 2).Move("Arm", {{0, {0, 2, 0}}}).Move("Tail", {{0, {}}}));
    controller->From("Idle", "Walk").When("Walk").Fade(1);
    controller->From("Walk", "Idle").When("Walk", false).Fade(1);
    controller->Overlay(Lifting("Arm", 5), [](const Animator& a) { return a.GetBool("Carry"); });
    Animator& animator = Animate();

    animator.SetBool("Walk", true);
    Run(0.5f);
    EXPECT_EQ(leg.LocalPosition().y, 1) << "nothing is posed until it is drawn";
    // Halfway through the fade the leg has half of its lift: 1 + 0.5 * 2 = 2. The fade back then
    // starts from 2 and not from 3, so half a second later it stands midway between 2 and 1, at
    // 1.5.
    EXPECT_NEAR(DrawnHeight(leg), 2, 1e-3f);
    animator.SetBool("Walk", false);
    Run(0.5f);
    EXPECT_NEAR(DrawnHeight(leg), 1.5f, 1e-3f) << "an interrupted fade goes on from where it was";

    animator.SetBool("Walk", true);
    animator.SetBool("Carry", true);
    Run(2);
    EXPECT_EQ(DrawnHeight(leg), 3);
    // The overlay replaces the lift of 2 that Walk gives the arm and leaves the leg to Walk.
    EXPECT_EQ(DrawnHeight(arm), 5);
}

TEST_F(Animators, DeactivationResetsEvenAPausedOneButKeepsWhatIsSetWhileHidden) {
    controller->Bool("Dirty").Int("Item", 7);
    controller->AddState("Clean", Clip::Rest());
    controller->AddState("Dirty", Lifting("Leg", 2));
    controller->FromAny("Dirty").When("Dirty");
    Animator& animator = Animate();
    for (const bool paused : {false, true}) {
        animator.SetEnabled(true);
        animator.SetBool("Dirty", true);
        Run(1);
        EXPECT_EQ(DrawnHeight(leg), 3);
        animator.SetEnabled(!paused);
        body.SetActive(false);
        // Set between hiding and showing: a reset on activation instead of deactivation would
        // bring back the default of 7.
        animator.SetInt("Item", 2);
        body.SetActive(true);
        Step();
        EXPECT_FALSE(animator.GetBool("Dirty"));
        EXPECT_EQ(animator.GetInt("Item"), 2);
        EXPECT_EQ(DrawnHeight(leg), 1);
    }
}

}  // namespace
}  // namespace engine
