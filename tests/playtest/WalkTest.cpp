/*
 * Walks an avatar by joystick through rooms built on the spot and checks that WalkTo arrives,
 * waits or explains its failure. WalkTo steers through the pointer, Runner turns the drag into
 * movement, and the tests change the runner's speed or switch it off to see how the walk copes.
 * Each test starts from an emptied world with only a floor and the avatar.
 */
#include "playtest/Walk.h"

#include "engine/navigation/WalkableArea.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Input.h"
#include "engine/timing/Random.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The least that answers a floating joystick.
class Runner : public Component {
public:
    float speed = 6;

private:
    void OnUpdate() override {
        if (Input::PointerPressed()) base = Input::PointerPosition();
        const Vec2 drag = Input::PointerHeld() ? Input::PointerPosition() - base : Vec2(0);
        // Only the direction of the drag counts, as it is normalized, and both screen axes are
        // reversed on the floor. In the frame of the press the drag is still zero.
        Self().Require<CharacterController>().Move(Normalized({-drag.x, 0, -drag.y}) * speed * Time::Delta());
    }

    Vec2 base;
};

class Walks : public testing::Test {
protected:
    Walks() {
        bot.Launch();
        World::Get().Clear(true);
        bot.Step(2);  // The first scene may already have asked for the next.
        World::Get().Clear(true);
        AddWalkable(Object::Create("Floor"), {40, 40});
        Object& avatar = Object::Create("Avatar", {-5, 0, -5});
        avatar.tag = "Player";
        avatar.Add<CharacterController>();
        runner = avatar.Add<Runner>();
    }

    /// A wall across the floor with a doorway at x = 5, and the barrier that shuts it.
    static Object& AddWallWithLockedDoor() {
        Object& wall = Object::Create("Wall");
        // The two pieces end at x = 4.4 and begin again at x = 5.6, which leaves a gap of 1.2 that
        // the barrier fills exactly.
        AddSolid(wall, {25, 2, 0.3f}, {-8.1f, 0, 0});
        AddSolid(wall, {15, 2, 0.3f}, {13.1f, 0, 0});
        return AddBarrier(wall.AddChild("Lock", {5, 0, 0}), {1.2f, 2, 0.3f}).Self();
    }

    Bot bot;
    Ref<Runner> runner;
};

TEST_F(Walks, ReachEveryPlaceInAClutteredRoomAtAnySpeed) {
    const auto anywhere = [&] { return Vec3(Random::Range(-18.0f, 18.0f), 0, Random::Range(-18.0f, 18.0f)); };
    for (int i = 0; i < 150; ++i) {
        Object& furniture = Object::Create("Furniture", anywhere());
        furniture.SetRotation(Yaw(i % 3 ? 0 : Random::Range(0.0f, 90.0f)));
        // Nothing solid is centred within 4 of the avatar, which might otherwise start out stuck.
        if (Distance(furniture.Position(), runner->Position()) < 4) continue;
        AddSolid(furniture, {Random::Range(0.2f, 4.0f), 1, Random::Range(0.2f, 2.0f)});
    }
    int walked = 0;
    for (int i = 0; i < 60; ++i) {
        const Vec3 goal = anywhere();
        if (!CanWalkTo(bot, goal)) continue;
        runner->speed = Random::Range(3.0f, 20.0f);
        WalkTo(bot, goal, {.patience = 0.9f});
        EXPECT_LT(Distance(runner->Position(), goal), 1.6f);
        EXPECT_FALSE(Input::PointerHeld());
        ++walked;
    }
    // Goals that cannot be reached are skipped, so this makes sure that at least 46 of the 60 were
    // really walked.
    EXPECT_GT(walked, 45);
}

TEST_F(Walks, WaitForABarrierToLiftAndForTheJoystickToComeBack) {
    Object& lock = AddWallWithLockedDoor();
    const Vec3 goal(-5, 0, 5);
    EXPECT_FALSE(CanWalkTo(bot, goal));
    // The barrier lifts at 2 but the joystick answers only from 4, so WalkTo has to outlast both.
    // The delayed calls must come even though the component is disabled.
    runner->SetEnabled(false);
    runner->Invoke("Unlock", 2, [&] { lock.SetActive(false); });
    runner->Invoke("Resume", 4, [&] { runner->SetEnabled(true); });
    WalkTo(bot, goal);
    EXPECT_THAT(runner->Position(), IsNear(goal, 0.16f));
}

TEST_F(Walks, FollowAnObjectUntilItIsGone) {
    Object& thief = Object::Create("Thief", {5, 0, 5});
    runner->InvokeRepeating("Flee", 0, Time::kStep, [&] {
        thief.SetPosition(thief.Position() + Vec3(-0.03f, 0, 0));
        if (Distance(thief.Position(), runner->Position()) < 1) thief.SetActive(false);
    });
    WalkTo(bot, thief);
    EXPECT_FALSE(thief.ActiveSelf());
}

TEST_F(Walks, SayWhyTheyFail) {
    AddWallWithLockedDoor();
    // This goal lies past the barrier, which never lifts here. The next one is on the avatar's own
    // side, so there a route exists and the disabled runner is what makes the walk fail.
    EXPECT_THAT([&] { WalkTo(bot, Vec3(5, 0, 0.8f)); }, ThrowsMessage<Failure>(HasSubstr("no route")));
    runner->SetEnabled(false);
    EXPECT_THAT([&] { WalkTo(bot, Vec3(5, 0, -5)); }, ThrowsMessage<Failure>(HasSubstr("not answered the joystick")));
}

}  // namespace
}  // namespace playtest
