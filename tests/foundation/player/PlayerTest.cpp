/*
 * Checks the avatar and the camera through simulated touches and bus messages. Pointer events go
 * through the joystick to the avatar, and the camera follows the avatar except during a visit to
 * another spot. Several expectations are distances covered at 60 steps a second, so the number of
 * steps is part of the arithmetic.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/ModeTest.h"
#include "foundation/core/Keys.h"
#include "foundation/player/CameraFollow.h"

namespace foundation {
namespace {

using engine::Canvas;
using engine::Vec2;
using engine::Vec3;
using enum engine::InputEvent::Kind;

constexpr Vec2 kFinger{100, 300};

using PlayerTest = ModeTest;

TEST_F(PlayerTest, AnyDragRunsAtFullSpeedAndAbilitiesAddUp) {
    bus::Send(keys::Ab_Movement_speed, 20);
    bus::Send(keys::Ab_Movement_speed, 10);
    avatar->withBox = true;
    Pointer(Press, kFinger);
    // Three pixels are enough for full speed: the length of a drag sets no pace.
    Pointer(Move, kFinger + Vec2(3, 0));
    Step(59);
    // The bonuses of 20 and 10 percent are added, not multiplied: 5.5 * 1.3 = 7.15 units in the 60
    // steps that the move and the wait take together.
    EXPECT_THAT(avatar->Position(), IsAt({-5.5f * 1.3f, 0, 0}));
    EXPECT_THAT(avatar->Self().Forward(), IsAt({-1, 0, 0}));
    EXPECT_TRUE(avatar->anim->GetBool("Run") && avatar->runAudio->IsPlaying());
    EXPECT_EQ(avatar->anim->GetFloat("WithBox"), 0.5f);

    Pointer(Release, kFinger);
    EXPECT_FALSE(avatar->isMove || avatar->anim->GetBool("Run") || avatar->runAudio->IsPlaying());
}

TEST_F(PlayerTest, TheKnobHasAReachAndTheBaseTrailsUnlessFixed) {
    Joystick& stick = *avatar->joystick;
    const Vec3 pressed = Canvas::FromScreen(kFinger);
    for (const bool fixed : {false, true}) {
        stick.fixedJoystick = fixed;
        Pointer(Press, kFinger);
        // Of the 400 canvas units, 100 are the knob's reach. A free base trails by the other 300;
        // a fixed one stays where it was pressed. Pointer wants screen coordinates, hence the
        // conversion.
        Pointer(Move, Canvas::ToScreen(Vec2(pressed) + Vec2(400, 0)));
        EXPECT_THAT(stick.center->Position(), IsAt(pressed + Vec3(fixed ? 0 : 300, 0, 0)));
        EXPECT_THAT(stick.knob->Position(), IsAt(stick.center->Position() + Vec3(100, 0, 0)));
        Pointer(Release, kFinger);
    }
}

TEST_F(PlayerTest, AStoppedAvatarIgnoresDragsAndForgetsTheOldOne) {
    Pointer(Press, kFinger);
    Pointer(Move, kFinger + Vec2(0, 50));
    bus::Send(keys::PlayerStopMove);
    const Vec3 stopped = avatar->Position();
    // Release, press and drag all happen during the stop, so the finger is already down and
    // displaced when movement is allowed again.
    Pointer(Release, kFinger);
    Pointer(Press, kFinger * 2.0f);
    Pointer(Move, kFinger * 2.5f);

    bus::Send(keys::PlayerCanMove);
    Step(10);
    EXPECT_THAT(avatar->Position(), IsAt(stopped));
    Pointer(Move, kFinger * 2.5f + Vec2(0, -5));
    // The drag counts from where the finger was last, (250, 750), so five pixels down give (0,
    // -1). Counted from the press at (200, 600) the offset would be (50, 145), up and to the
    // right.
    EXPECT_EQ(avatar->joystick->direction, Vec2(0, -1));
}

TEST_F(PlayerTest, APressOnAButtonIsTheButtonsAlone) {
    engine::Button& button = content::widgets::AddButton(*screen, "Button", content::widgets::At(0, 0, 300, 300), "");
    int clicks = 0;
    button.clicked.Connect(button, [&] { ++clicks; });
    Step();
    const Vec2 onButton = Canvas::ToScreen(Vec2(button.Self().Position()));
    const Vec3 standing = avatar->Position();
    Pointer(Press, onButton);
    // Starting on the button decides the whole gesture: the drag doesn't steer, and the release
    // still clicks.
    Pointer(Move, onButton + Vec2(0, 10));
    Step(10);
    EXPECT_THAT(avatar->Position(), IsAt(standing));
    EXPECT_FALSE(avatar->isMove || avatar->joystick->center->ActiveSelf());
    Pointer(Release, onButton);
    EXPECT_EQ(clicks, 1);

    // A later press beside the button steers again, so the button keeps no hold on the input.
    Pointer(Press, kFinger);
    Pointer(Move, kFinger + Vec2(0, 10));
    EXPECT_TRUE(avatar->isMove);
}

TEST_F(PlayerTest, TheCameraVisitsASpotAndComesBackAtItsUsualHeight) {
    CameraFollow& camera = *CameraFollow::Instance();
    const Vec3 home = camera.Position();
    bus::Send(keys::SetCamFollow, engine::Object::Create("Spot", {10, 0, -5}));
    bus::Send(keys::SetCamDelay, avatar->Self());
    // Changed for the visit and not put back by the test, so reaching home again shows that the
    // camera restores it. The lower height accounts for the -5 in y at the spot.
    camera.height = 6;
    Run(1.45f);
    EXPECT_THAT(camera.Position(), IsNear(home + Vec3(10, -5, -5), 0.01f));
    Run(1.5f);
    EXPECT_THAT(camera.Position(), IsNear(home, 0.01f));
}

TEST_F(PlayerTest, AGlanceNeverTakesTheViewFromAPlayerWhoSteers) {
    CameraFollow& camera = *CameraFollow::Instance();
    const engine::Ref<engine::Object> spot = engine::Object::Create("Spot", {10, 0, -5});
    const auto isWithAvatar = [&] { return camera.camTarget.Get() == &avatar->Self(); };
    Pointer(Press, kFinger);
    Pointer(Move, kFinger + Vec2(0, 30));
    // A refused glance returns false and leaves the target alone.
    EXPECT_FALSE(camera.Glance(spot)) << "while the avatar runs";
    EXPECT_TRUE(isWithAvatar());
    Pointer(Release, kFinger);

    // A tour of two stops, of which the player cuts the first short: the second doesn't start.
    int stops = 0;
    // The lambda captures nothing and takes parameters instead: those live in the coroutine's
    // frame, whereas captures would die with the temporary lambda at the end of this statement.
    // The counter is passed by reference and has to outlive the routine.
    avatar->Start([](engine::Ref<engine::Object> place, int& reached) -> engine::Routine {
        for (int stop = 0; stop < 2; ++stop) {
            // Counted before the wait, so a total of 2 means the tour reached its second visit,
            // not that the camera went there.
            ++reached;
            co_await CameraVisit(place, 1);
        }
    }(spot, stops));
    Run(0.5f);
    EXPECT_TRUE(camera.IsGlancing() && camera.camTarget.Get() == spot.Get());
    camera.height = 6;
    Pointer(Press, kFinger);
    EXPECT_TRUE(camera.IsGlancing()) << "a finger that rests";
    // Moving ends the glance, not touching. The changed height must be undone here too, not just
    // when a visit runs its full time.
    Pointer(Move, kFinger + Vec2(0, 30));
    EXPECT_TRUE(isWithAvatar() && !camera.IsGlancing()) << "given way at the first step";
    EXPECT_EQ(camera.height, CameraFollow::kUsualHeight);
    Run(2);
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(isWithAvatar()) << "the second stop, while the player runs";
}

TEST_F(PlayerTest, TheCameraKeepsARunningAvatarInTheMiddleWithoutJerks) {
    CameraFollow& camera = *CameraFollow::Instance();
    const Vec3 resting = camera.Position() - avatar->Position();
    Vec3 lastStep{};
    float hardestChange = 0;
    const auto watch = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            const Vec3 before = camera.Position();
            Step(1);
            const Vec3 step = camera.Position() - before;
            // Compares successive movements, which is how a jerk shows; a steady run gives almost
            // zero. The last movement is kept between the two watches, so the slowing down after
            // the release is measured against running speed.
            hardestChange = std::max(hardestChange, glm::length(step - lastStep));
            lastStep = step;
        }
    };
    Pointer(Press, kFinger);
    Pointer(Move, kFinger + Vec2(0, 30));
    watch(90);
    // A small lag is allowed while running; at rest the tolerance is five times tighter.
    EXPECT_THAT(camera.Position(), IsNear(avatar->Position() + resting, 0.05f)) << "while it runs";
    Pointer(Release, kFinger);
    watch(90);
    EXPECT_THAT(camera.Position(), IsNear(avatar->Position() + resting, 0.01f)) << "once it stands";
    // A step of a camera that is 5.5 m a second fast is 0.09 m: none changes by more than a third of that.
    EXPECT_LT(hardestChange, 0.03f);
}

}  // namespace
}  // namespace foundation
