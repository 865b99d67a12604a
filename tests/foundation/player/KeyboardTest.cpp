/*
 * Checks that held keys drive the same joystick direction as a finger, and when they give way. One
 * test runs through a single session, so keys stay down from one block to the next until a KeyUp
 * or ReleaseAll lets them go.
 */
#include "engine/platform/Input.h"
#include "foundation/ModeTest.h"
#include "foundation/core/Keys.h"

namespace foundation {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;
using Kind = engine::InputEvent::Kind;
constexpr Kind kDown = Kind::Key;
constexpr Kind kUp = Kind::KeyUp;

class KeyboardTest : public ModeTest {
protected:
    void Keys(Kind kind, std::initializer_list<Key> keys) {
        // A step takes at most one key that goes down.
        for (const Key key : keys) engine::Input::Get().Push({.kind = kind, .key = key});
        // One step per key empties the queue before the caller checks anything.
        Step(static_cast<int>(keys.size()));
    }
};

TEST_F(KeyboardTest, KeysSteerAsTheStickWouldWhileNoFingerHoldsItAndNoPanelStopsIt) {
    const Vec3 start = avatar->Position();
    Keys(kDown, {Key::Left});
    // With the step inside Keys this makes 60 steps, one second, hence the 5.5 units below.
    Step(59);
    // A drag to the right runs towards -x: see the joystick's own test.
    EXPECT_EQ(avatar->joystick->direction, Vec2(-1, 0));
    EXPECT_THAT(avatar->Position(), IsAt(start + Vec3(5.5f, 0, 0)));
    EXPECT_THAT(avatar->Self().Forward(), IsAt({1, 0, 0}));
    EXPECT_TRUE(avatar->isMove && !avatar->joystick->center->ActiveSelf());

    Keys(kDown, {Key::Up});
    // Left is still down, so the two add up to a diagonal, scaled to length one so that it is no
    // faster.
    EXPECT_THAT(Vec3(avatar->joystick->direction, 0), IsAt(Vec3(-1, 1, 0) / std::sqrt(2.0f)));
    Keys(kDown, {Key::Right, Key::Down});
    EXPECT_FALSE(avatar->isMove) << "opposite keys cancel";

    // Left and Up stay held beneath the finger's drag; their diagonal must return on release
    // without a new key press.
    Keys(kUp, {Key::Right, Key::Down});
    Pointer(Kind::Press, {100, 300});
    Pointer(Kind::Move, {100, 250});
    EXPECT_EQ(avatar->joystick->direction, Vec2(0, -1)) << "the finger comes first";
    Pointer(Kind::Release, {100, 250});
    EXPECT_THAT(Vec3(avatar->joystick->direction, 0), IsAt(Vec3(-1, 1, 0) / std::sqrt(2.0f)));

    bus::Send(keys::PlayerStopMove);
    const Vec3 stopped = avatar->Position();
    Step(10);
    EXPECT_THAT(avatar->Position(), IsAt(stopped));
    bus::Send(keys::PlayerCanMove);
    // The stop didn't release these keys, so the avatar would run on if they weren't let go here.
    Keys(kUp, {Key::Left, Key::Up});
    EXPECT_FALSE(avatar->isMove);

    Keys(kDown, {Key::Up});
    engine::Input::Get().ReleaseAll();
    Step();
    EXPECT_FALSE(avatar->isMove) << "a window that loses the focus lets go of the keys";
}

}  // namespace
}  // namespace foundation
