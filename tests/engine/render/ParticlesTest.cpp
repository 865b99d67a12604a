/*
 * Checks how long particle effects live, how many particles they hold and where those appear. Each
 * test describes a style, creates an effect from it and steps the engine.
 */
#include "engine/render/Particles.h"

#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticlesTest : public EngineTest {
protected:
    Particles& Effect(ParticleStyle style) { return Object::Create("Effect").Add<Particles>(std::move(style)); }
};

TEST_F(ParticlesTest, AnEffectIsOverAfterItsDurationAndStartsAfreshWhenShownAgain) {
    Particles& effect = Effect({.burst = 10, .rate = 30, .emitSeconds = 0.5f, .life = {1}});
    for (int round = 0; round < 2; ++round) {
        Run(0.9f);
        // The burst gives 10 and half a second at 30 a second gives 15. With a life of 1 second
        // none has died after 0.9.
        EXPECT_EQ(effect.Count(), 25);
        // Runs out the rest of the duration, with two steps to spare for rounding.
        Run(effect.Duration() - 0.9f + 2 * Time::kStep);
        EXPECT_FALSE(effect.IsPlaying());
        effect.Self().SetActive(false);
        effect.Self().SetActive(true);
    }
}

TEST_F(ParticlesTest, ALoopRunsUntilStoppedAndThenDiesOut) {
    Particles& effect = Effect({.rate = 20, .emitSeconds = 0.2f, .loop = true, .life = {0.5f}});
    Run(3);
    // At 20 a second and a life of half a second, about 10 are alive at any time.
    EXPECT_NEAR(effect.Count(), 10, 1);
    effect.Stop();
    Run(0.6f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticlesTest, ABurstStartsWhereTheObjectIsPutAfterBeingShownAndStaysBehind) {
    Particles& effect = Effect({.burst = 1, .speed = {0}});
    // The burst must wait for the first step; fired on creation, it would appear at the origin.
    // Moving on to x = 9 must then leave it at 5.
    effect.Self().SetPosition({5, 0, 0});
    Step();
    effect.Self().SetPosition({9, 0, 0});
    Step();
    DrawList list;
    effect.Draw(list);
    EXPECT_THAT(list.Items().at(0).bounds.centre, IsAt({5, 0, 0}));
}

}  // namespace
}  // namespace engine
