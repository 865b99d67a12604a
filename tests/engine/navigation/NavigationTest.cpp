/*
 * Sends agents across a 40 by 40 floor and checks where they stop and how they treat solids,
 * barriers and one another, then checks route finding on a small hand-built graph. The agent tests
 * share a pattern: the fixture lays the floor, Send creates an agent with a destination, and Await
 * or Run steps the engine while the test samples positions. Solids are added before Send wherever
 * the first path has to take account of them. The graph test uses no fixture and changes the open
 * flags of one graph as it goes, so its expectations depend on their order.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Graph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;
using testing::ResultOf;

class Agents : public EngineTest {
protected:
    Agents() { AddWalkable(Object::Create("Floor"), {40, 40}); }

    static NavAgent& Send(Vec3 from, Vec3 to) {
        NavAgent& agent = Object::Create("Guest", from).Add<NavAgent>();
        agent.SetDestination(to);
        return agent;
    }

    /// Steps until it has arrived, which must take no longer than `seconds`.
    void Await(
        NavAgent& agent, float seconds, const std::function<void()>& everyStep = [] {}) {
        // The loop ends on arrival or on simulated time, so an agent that is stuck fails the
        // expectation below rather than hanging the test.
        for (int i = 0; !agent.Arrived() && static_cast<float>(i) * Time::kStep < seconds; ++i) {
            Step();
            everyStep();
        }
        EXPECT_TRUE(agent.Arrived());
        EXPECT_EQ(agent.Velocity(), Vec3(0));
    }
};

TEST_F(Agents, WalkRoundSolidsButThroughBarriersEvenWhenTheDestinationIsRepeated) {
    const Volume wall = AddSolid(Object::Create("Wall"), {10, 2, 0.2f}).WorldVolume();
    // At 50 wide the barrier spans the whole 40 wide floor, so the goal behind it can only be
    // reached by crossing it.
    AddBarrier(Object::Create("Barrier", {0, 0, 2}), {50, 2, 0.2f});
    const Vec3 goal(1, 0, 4);
    NavAgent& agent = Send({1, 0, -4}, goal);
    EXPECT_FALSE(agent.Arrived());
    // Straight ahead is 8, but the nearer end of the wall is at x = 5: twice the diagonal from (1,
    // -4) to (5, 0) is 11.3, and keeping clear of the corner brings it to about 12.
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.6f);
    Await(agent, 4, [&] {
        // Repeating the same goal after each step must not hold the agent up or make it count as
        // newly sent.
        agent.SetDestination(goal);
        EXPECT_GT(wall.DistanceTo(OnFloor(agent.Position())), 0.1f);
    });
    EXPECT_THAT(agent.Position(), IsAt(goal));
    agent.SetDestination(goal);
    EXPECT_TRUE(agent.Arrived());
}

TEST_F(Agents, CrossOpenFloorInAStraightLine) {
    for (int i = 0; i < 200; ++i) {
        // Staying within 19 keeps both ends a metre inside the floor's edge at 20.
        const auto anywhere = [&] { return Vec3(Random::Range(-19.0f, 19.0f), 0, Random::Range(-19.0f, 19.0f)); };
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        ASSERT_LT(Send(from, to).RemainingDistance(), Distance(from, to) * 1.02f) << i;
    }
}

TEST_F(Agents, FollowTheSolidsThatAreActive) {
    Object& gate = Object::Create("Gate");
    AddSolid(gate, {50, 2, 1});
    const Vec3 goal(0, 0, 10);
    NavAgent& agent = Send({0, 0, -10}, goal);
    // The gate cuts the floor in two, so Destination() gives the closest point that can be
    // reached: the near face is at z = -0.5 and the agent keeps about 0.3 from it.
    EXPECT_THAT(agent.Destination(), IsNear(Vec3(0, 0, -0.8f), 0.2f));
    Run(1);
    gate.SetActive(false);
    // No new SetDestination is made here: the agent must remember the goal it was first given and
    // go on once the gate is gone.
    Await(agent, 6);
    EXPECT_THAT(agent.Position(), IsAt(goal));

    AddSolid(Object::Create("Sofa", goal), {4, 1, 2});
    // The sofa reaches 1 from its centre along z, and with the agent's clearance the closest free
    // point is about 1.3 away. A search radius of 1 therefore finds nothing and 2 does. The agent
    // itself now stands inside the sofa and must still get out to its next goal.
    EXPECT_FALSE(Navigation::NearestPoint(goal, 1));
    EXPECT_THAT(Navigation::NearestPoint(goal, 2),
                Optional(ResultOf([&](Vec3 near) { return Distance(near, goal); }, FloatNear(1.3f, 0.15f))));
    agent.SetDestination({0, 0, 15});
    Await(agent, 5);
    EXPECT_THAT(agent.Position(), IsAt({0, 0, 15}));
}

TEST_F(Agents, GiveWayHeadOn) {
    NavAgent& north = Send({2, 0, -6}, {2, 0, 6});
    NavAgent& south = Send({2, 0, 6}, {2, 0, -6});
    float closest = 99;
    Await(north, 4, [&] { closest = std::min(closest, Distance(north.Position(), south.Position())); });
    EXPECT_GT(closest, 0.45f);
}

TEST_F(Agents, AllReachOnePointThroughOneDoorWithoutTouchingTheWalls) {
    Object& wall = Object::Create("Wall");
    // The solids span x = -20.5 to -0.5 and 0.5 to 20.5, which leaves a door 1 wide.
    const Volume left = AddSolid(wall, {20, 2, 0.3f}, {-10.5f, 0, 0}).WorldVolume();
    const Volume right = AddSolid(wall, {20, 2, 0.3f}, {10.5f, 0, 0}).WorldVolume();
    const Vec3 goal(3, 0, 3);
    std::vector<NavAgent*> crowd;
    crowd.reserve(30);
    // The start spots repeat after 18 agents: i = 2 and i = 20 both give (-1, 0, -3). Twelve
    // agents therefore begin exactly on top of another and have to cope with a distance of zero.
    for (int i = 0; i < 30; ++i) crowd.push_back(&Send({i % 6 - 3, 0, -3 - i / 6 % 3}, goal));
    for (int step = 0; step < 240; ++step) {
        Step();
        for (const NavAgent* agent : crowd) {
            const Vec2 at = OnFloor(agent->Position());
            ASSERT_GT(std::min(left.DistanceTo(at), right.DistanceTo(at)), 0.1f);
            ASSERT_LT(glm::length(agent->Velocity()), agent->speed * 2);
        }
    }
    for (const NavAgent* agent : crowd) {
        EXPECT_TRUE(agent->Arrived());
        EXPECT_THAT(agent->Position(), IsAt(goal));
    }
}

TEST_F(Agents, KeepThePathAtSpeedZeroAndStopInsideTheStoppingDistance) {
    NavAgent& agent = Send({}, {5, 0, 0});
    agent.stoppingDistance = 1;
    agent.speed = 0;
    Run(1);
    EXPECT_FALSE(agent.Arrived());
    EXPECT_EQ(agent.Position(), Vec3(0));
    agent.speed = 3;
    Await(agent, 2);
    // Stopping happens on the first step that ends inside the distance, so the agent rests
    // slightly beyond x = 4 instead of exactly on it.
    EXPECT_THAT(agent.Position(), IsNear(Vec3(4.05f, 0, 0), 0.04f));
    EXPECT_THAT(agent.Self().Forward(), IsAt(kRight));
}

TEST_F(Agents, RideTheirParentWhileDisabled) {
    NavAgent& couple = Send({}, {5, 0, 0});
    NavAgent& guest = Send({0, 0, 1}, {-9, 0, 0});
    guest.Self().SetParent(&couple.Self());
    guest.SetEnabled(false);
    Await(couple, 2);
    // The local position is compared because the parent turns as it walks, which swings the
    // child's world position too.
    EXPECT_THAT(guest.Self().LocalPosition(), IsAt({0, 0, 1}));

    couple.SetEnabled(false);
    guest.SetEnabled(true);
    // The destination given before it was disabled is dropped, so the guest does not set off for x
    // = -9.
    EXPECT_TRUE(guest.Arrived());
    guest.SetDestination({5, 0, 5});
    Await(guest, 2);
    EXPECT_THAT(guest.Position(), IsAt({5, 0, 5}));
}

TEST(GraphRoutes, TakeTheCheapestOpenWay) {
    // Nodes 1, 2, 3 and 4 form a ring. The direct path 1 to 4 costs 5, more than the three default
    // paths together, and 3 to 4 can't be walked backwards, so 4 to 3 has to go the long way.
    Graph graph{.nodes = {{1}, {2}, {3}, {4}},
                .paths = {{1, 4, 5}, {1, 2}, {3, 2}, {.from = 3, .to = 4, .isOneWay = true}}};
    EXPECT_THAT(graph.FindRoute(1, 4), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(graph.FindRoute(4, 3), ElementsAre(4, 1, 2, 3));
    EXPECT_THAT(graph.FindRoute(2, 2), ElementsAre(2));
    EXPECT_THAT(graph.FindRoute(1, 9), IsEmpty());

    graph.FindNode(2)->isOpen = false;
    EXPECT_THAT(graph.FindRoute(1, 4), ElementsAre(1, 4));
    // A closed node can't be passed through, but a route may still start at one.
    EXPECT_THAT(graph.FindRoute(2, 4), ElementsAre(2, 3, 4));
    graph.paths[0].isOpen = false;
    EXPECT_THAT(graph.FindRoute(1, 4), IsEmpty());
}

}  // namespace
}  // namespace engine
