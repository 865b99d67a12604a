/*
 * Checks that the pacer turns uneven frame times into sixty steps a second, smoothing jitter and
 * limiting the catch-up after a stall.
 */
#include "engine/platform/StepPacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StepPacer, RunsSixtyStepsASecondAtAnyFrameRate) {
    for (const int rate : {13, 24, 30, 50, 75, 144, 1000}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) steps += pacer.Advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(StepPacer, GivesEveryFrameOfAJitterySixtyHertzDisplayOneStep) {
    StepPacer pacer;
    // Frames alternate between 14.7 and 18.7 ms. Merely adding up time would give no step for the
    // first and later two at once.
    for (int frame = 0; frame < 600; ++frame) ASSERT_EQ(pacer.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
}

TEST(StepPacer, ForgetsMostOfALongStall) {
    StepPacer pacer;
    EXPECT_EQ(pacer.Advance(30), StepPacer::kMostStepsPerFrame);
    // The stall was worth 1800 steps; a single step now shows that the backlog was dropped.
    EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace engine
