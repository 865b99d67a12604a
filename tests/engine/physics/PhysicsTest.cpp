/*
 * Checks trigger callbacks, the sliding and steering of the character controller, falling bodies
 * and raycasts, each against a few simple shapes. Sensors collect callbacks as text while the
 * engine steps, so a test can compare a whole sequence at once. The controller tests call Move
 * directly and need a step only to clear away shapes between rounds. Shapes stand on their
 * object's position rather than being centred on it vertically, which the expected heights rely
 * on.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Logs the trigger calls its object receives, in order, as a verb and the other collider's name.
class Sensor : public Component {
public:
    // Empties the log as it returns it, so each check sees only what came since the previous one.
    Calls Take() { return std::exchange(calls, {}); }

    // The default does nothing, so it can be called without a test for empty. It runs after the
    // call has been logged, so a hook that hides or destroys the object doesn't lose the entry.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        calls.push_back("enter " + other.Name());
        onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { calls.push_back("stay " + other.Name()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.Name()); }

    Calls calls;
};

Sensor& MakeSensor(std::string name, Vec3 position, Vec3 size = {1, 1, 1}) {
    Object& object = Object::Create(std::move(name), position);
    AddTrigger(object, size);
    return object.Add<Sensor>();
}

using Triggers = EngineTest;

TEST_F(Triggers, BothSidesHearEnterStayAndExitAndSolidsAreNotSensed) {
    Sensor& pad = MakeSensor("Pad", {});
    Sensor& guest = MakeSensor("Guest", {128, 0, 0});  // One lap of the grid away.
    AddSolid(Object::Create("Wall"), {1, 1, 1});
    Step();
    // The wall overlaps the pad from the start, and the guest is far off, so an empty log shows
    // that neither was sensed.
    EXPECT_THAT(pad.Take(), IsEmpty());

    guest.Self().SetPosition({0.9f, 0, 0});
    // Boxes 1 wide overlap at 0.9 apart, giving one enter and two stays in three steps. Lifting
    // the guest by 1.1 then separates them: the first step after it gives the exit and the second
    // gives nothing.
    Step(3);
    guest.Self().SetPosition({0.9f, 1.1f, 0});
    Step(2);
    EXPECT_THAT(pad.Take(), ElementsAre("enter Guest", "stay Guest", "stay Guest", "exit Guest"));
    EXPECT_THAT(guest.Take(), ElementsAre("enter Pad", "stay Pad", "stay Pad", "exit Pad"));
}

TEST_F(Triggers, HidingGivesNoExitShowingGivesAnEnterAndAStoppedClockGivesNothing) {
    Sensor& pad = MakeSensor("Pad", {});
    Object& guest = MakeSensor("Guest", {}).Self();
    Step();
    guest.SetActive(false);
    Step();
    guest.SetActive(true);
    Step();
    // Hidden and shown again between two steps, the guest counts as new: the next step gives an
    // enter, not a stay.
    guest.SetActive(false);
    guest.SetActive(true);
    Step();
    Time::SetScale(0);
    Step();
    EXPECT_THAT(pad.Take(), ElementsAre("enter Guest", "enter Guest", "enter Guest"));
}

TEST_F(Triggers, AChildFollowsItsParentTurnsWithItAndCanBeResized) {
    Sensor& coin = MakeSensor("Coin", {0, 0, 4}, Vec3(0.2f));
    Object& avatar = Object::Create("Avatar");
    // The pole reaches 5 to each side along x. Turned by 45 degrees it passes about 2.8 from the
    // coin, and turned by 90 it lies along z and covers the coin at 4.
    AddTrigger(avatar.AddChild("Pole"), {10, 1, 0.2f});
    Collider& magnet = AddRoundTrigger(avatar.AddChild("Magnet"), 1);
    avatar.SetRotation(Yaw(45));
    Step();
    avatar.SetRotation(Yaw(90));
    Step();
    avatar.SetRotation(Yaw(45));
    // The coin's near face is at z = 3.9, so a radius of 4 just reaches it. In that same step the
    // pole turns away, and its exit comes before the magnet's enter.
    magnet.SetRadius(4);
    Step();
    EXPECT_THAT(coin.Take(), ElementsAre("enter Pole", "exit Pole", "enter Magnet"));
}

TEST_F(Triggers, AnObjectThatDestroysOrHidesItselfInACallGetsNoMore) {
    for (const bool destroys : {true, false}) {
        Restart();
        // The pickup overlaps First and Second, which are 1.4 apart and so don't touch each other.
        // Whichever is handled first gets the single enter; the other must hear nothing, and no
        // exit may follow.
        Sensor& pickup = MakeSensor("Pickup", {});
        Sensor& first = MakeSensor("First", {0.7f, 0, 0});
        Sensor& second = MakeSensor("Second", {-0.7f, 0, 0});
        int taken = 0;
        pickup.onEnter = [&](Collider&) {
            ++taken;
            destroys ? pickup.Self().Destroy() : pickup.Self().SetActive(false);
        };
        Step(3);
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(first.Take().size() + second.Take().size(), 1u);
    }
}

// Holds a controller of radius 0.4 that is moved by hand, without stepping the engine.
class Capsule : public EngineTest {
protected:
    void Push(Vec3 stride, int times) {
        for (int i = 0; i < times; ++i) capsule.Move(stride);
    }

    CharacterController& capsule = Object::Create("Avatar").Add<CharacterController>(0.4f);
};

TEST_F(Capsule, SlidesAlongAWallAndCannotJumpThroughIt) {
    AddSolid(Object::Create("Wall", {0, 0, 2}), {100, 2, 0.1f});
    Push({0.1f, -0.1f, 0.1f}, 50);
    // Fifty strides carry it 5 along x, while z stops at 2 - 0.05 - 0.4 = 1.55, the wall's face
    // less the radius. The downward part of each stride is absorbed by the ground.
    EXPECT_THAT(capsule.Position(), IsAt({5, 0, 1.55f}));
    // One stride of 10 would end far beyond the thin wall, so checking the end position alone
    // would let it through.
    Push({0, 0, 10}, 1);
    EXPECT_THAT(capsule.Position(), IsAt({5, 0, 1.55f}));
    EXPECT_TRUE(capsule.IsGrounded());
}

TEST_F(Capsule, DoesNotSqueezeThroughANarrowGapButPassesUnderALintel) {
    Object& gate = Object::Create("Gate", {0, 0, 2});
    // Posts of radius 1 at 1.37 to each side leave a gap of 0.74, just under the capsule's width
    // of 0.8. The lintel's underside is at height 2.
    AddRoundSolid(gate, 1, 2, {-1.37f, 0, 0});
    AddRoundSolid(gate, 1, 2, {1.37f, 0, 0});
    AddSolid(Object::Create("Lintel", {0, 2, 4}), {4, 1, 1});
    Push({0, 0, 0.1f}, 100);
    EXPECT_LT(capsule.Position().z, 2);
    gate.SetActive(false);
    Push({0, 0, 0.1f}, 100);
    EXPECT_GT(capsule.Position().z, 10);
}

TEST_F(Capsule, SlidesAlongARowOfFurnitureWithoutCatchingInTheGaps) {
    // Sliding alone: steering would take it round the nearer end of the row.
    capsule.maxTurn = 0;
    for (float gap : {0.1f, 0.3f, 0.5f, 0.75f}) {
        for (float angle : {30.0f, 60.0f, 80.0f}) {
            Object& row = Object::Create("Row", {0, 0, 2});
            for (int i = 0; i < 30; ++i) AddSolid(row, {0.8f, 1, 0.6f}, {float(i) * (0.8f + gap), 0, 0});
            // The round piece stands one gap before the first box, and its front is level with
            // theirs at z = 1.7, so the capsule starts on a curve and has to slide over onto the
            // flat fronts.
            AddRoundSolid(row, 0.3f, 1, {-0.7f - gap, 0, 0});
            capsule.Self().SetPosition({-0.7f - gap, 0, 1});
            // The angle is measured from the row's direction: at 80 degrees nearly all of the
            // stride presses into the row, which is where catching in a gap is likeliest.
            const Vec3 stride = 0.1f * Vec3(std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle)));
            Push(stride, 100);
            SCOPED_TRACE(testing::Message() << "gap " << gap << ", angle " << angle);
            // At most 0.5 may be lost over 100 strides: at 60 degrees the stride along x is 0.05,
            // so at least 4.5 of the full 5 must be covered.
            EXPECT_GT(capsule.Position().x, -0.7f - gap + 100 * stride.x - 0.5f);
            EXPECT_NEAR(capsule.Position().z, 1.3f, 0.01f);
            row.Destroy();
            // The old row has to be gone before the next, with other gaps, is built in the same
            // place.
            Step(1);
        }
    }
}

TEST_F(Capsule, FindsTheGapThatItPointsRoughlyAtButNotOneFarAside) {
    // A wall along x at z = 2 with a doorway 1.2 m wide round x = 0. Each push goes straight at the wall.
    Object& wall = Object::Create("Wall", {0, 0, 2});
    // The inner ends are at x = -0.6 and 0.6. With a radius of 0.4 the centre must come within 0.2
    // of the middle to pass, so starts at 0.7 and -1.1 need steering.
    AddSolid(wall, {10, 2, 0.2f}, {-5.6f, 0, 0});
    AddSolid(wall, {10, 2, 0.2f}, {5.6f, 0, 0});
    for (const auto& [aside, passes] : {std::pair(0.0f, true), {0.7f, true}, {-1.1f, true}, {3.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "starting " << aside << " m aside");
        capsule.Self().SetPosition({aside, 0, 0});
        Push({0, 0, 0.1f}, 60);
        EXPECT_EQ(capsule.Position().z > 3, passes);
        if (!passes) {
            // Too far from the doorway, it must stop dead at 2 - 0.1 - 0.4 = 1.5 without drifting
            // sideways.
            EXPECT_THAT(capsule.Position(), IsAt({aside, 0, 1.5f}));
        }
    }
}

TEST_F(Capsule, GoesRoundAConvexCornerButStopsAtAFlatFace) {
    AddBarrier(Object::Create("Bed", {0, 0, 2}), {2, 1, 1});
    // The bed's corners are at x = -1 and 1, so the first two starts overlap it by 0.4 and 0.2 and
    // get round. Unlike the navigation agents, the controller is stopped by a barrier.
    for (const auto& [aside, passes] : {std::pair(1.0f, true), {-1.2f, true}, {0.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "starting " << aside << " m aside");
        capsule.Self().SetPosition({aside, 0, 0});
        Push({0, 0, 0.1f}, 60);
        EXPECT_EQ(capsule.Position().z > 3, passes);
    }
}

TEST_F(Capsule, KeepsClearOfOthersWhereThereIsRoomButIsNeverShutInByThem) {
    Volume other;
    other.center = {0, 2};
    other.radius = 0.3f;
    const std::vector others{other};
    // A corridor of 0 stands for open floor. In the one 1.2 wide, only 0.3 is left on each side of
    // the other, too little for a capsule 0.8 wide, so it has to pass through.
    for (const float corridor : {0.0f, 1.2f}) {
        SCOPED_TRACE(testing::Message() << "in a corridor " << corridor << " m wide");
        Object& walls = Object::Create("Walls");
        if (corridor > 0) {
            AddSolid(walls, {0.2f, 2, 10}, {corridor / 2 + 0.1f, 0, 0});
            AddSolid(walls, {0.2f, 2, 10}, {-corridor / 2 - 0.1f, 0, 0});
        }
        capsule.Self().SetPosition({0, 0, 0});
        float nearest = 10;
        for (int i = 0; i < 60; ++i) {
            capsule.Move({0, 0, 0.1f}, others);
            nearest = std::min(nearest, other.DistanceTo(OnFloor(capsule.Position())));
        }
        EXPECT_GT(capsule.Position().z, 4);
        if (corridor == 0) {
            // Clearance is asked for only on open floor; in the corridor, getting past matters
            // more.
            EXPECT_GE(nearest, 0.4f - 0.01f);
        }
        walls.Destroy();
        Step(1);
    }
}

TEST_F(Capsule, IsPushedOutOfABarrierThatAppearsOnIt) {
    AddBarrier(Object::Create("Barrier", {0.3f, 0, 0}), {2, 2, 6});
    Push({}, 1);
    // The barrier spans x = -0.7 to 1.3, so the shortest way out is to the left, ending at -0.7 -
    // 0.4 = -1.1. A move of zero length is enough to trigger it.
    EXPECT_THAT(capsule.Position(), IsAt({-1.1f, 0, 0}));
}

using Bodies = EngineTest;

TEST_F(Bodies, StackUpOnWhatIsBeneathThemUnlessFrozen) {
    AddSolid(Object::Create("Table"), {3, 1, 3});
    const auto drop = [](Vec3 from) -> RigidBody& {
        Object& bill = Object::Create("Bill", from);
        AddTrigger(bill, {0.5f, 0.1f, 0.3f});
        return bill.Add<RigidBody>();
    };
    // The first two start in the same place and must end one on the other. The third lies edge to
    // edge with them and rests on the table, the fourth misses the table and stops at height 0,
    // and the fifth is frozen in the air.
    const std::vector bills{&drop({0, 3, 0}), &drop({0, 3, 0}), &drop({0.5f, 4, 0}), &drop({5, 3, 0}),
                            &drop({9, 3, 0})};
    bills[4]->frozen = true;
    Run(2);
    const std::vector<float> heights{1, 1.1f, 1, 0, 3};
    for (size_t i = 0; i < bills.size(); ++i) EXPECT_NEAR(bills[i]->Position().y, heights[i], 1e-3f) << i;
}

using Rays = EngineTest;

// Testing the optional first makes a ray that hit nothing fail the match instead of being
// dereferenced.
MATCHER_P(HitsAt, point, "") { return arg && glm::distance(arg->point, point) <= 1e-3f; }
MATCHER_P(Hits, name, "") { return arg && arg->collider->Name() == name; }

TEST_F(Rays, HitTheNearestRunningCollider) {
    AddSolid(Object::Create("Far", {0, 0, 10}), {2, 2, 2});
    Object& near = Object::Create("Near", {0, 0, 5});
    AddRoundTrigger(near, 1);
    const Ray ahead{{0, 1, 0}, kForward};
    // The ray meets both colliders, Near at z = 4 and Far at z = 9, and must report the closer
    // one, although it is a trigger and was added later.
    EXPECT_THAT(Physics::Raycast(ahead), HitsAt(Vec3(0, 1, 4)));
    EXPECT_THAT(Physics::Raycast({{0.5f, 9, 5}, -kUp}), HitsAt(Vec3(0.5f, 2, 5)));
    // Round colliders are upright cylinders: their top is flat at height 2, and a point 0.9 off
    // along both x and z is 1.27 from the axis, outside the radius of 1.
    EXPECT_FALSE(Physics::Raycast({{0.9f, 9, 5.9f}, -kUp}));
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, -kForward}));
    near.SetActive(false);
    EXPECT_THAT(Physics::Raycast(ahead), Hits("Far"));
}

}  // namespace
}  // namespace engine
