/*
 * Checks how effect objects are lent out and come back: the pool reuses hidden objects, the
 * spawner those handed back to it, and timed effects hide themselves. It also follows reward icons
 * to their counter and a handed item along its arc. Object addresses tell reuse from creation, and
 * Step counts frames where Run counts seconds.
 */
#include "foundation/effects/Effects.h"

#include "foundation/ModeTest.h"
#include "foundation/core/ObjectPooling.h"
#include "foundation/core/Spawner.h"
#include "foundation/effects/CurrencyFx.h"
#include "foundation/effects/FXManager.h"

namespace foundation {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

class EffectsTest : public ModeTest {
protected:
    int IconsInFlight() const {
        // An icon counts as in flight while it is below the centre; those that have landed are
        // looked up among the counter's children.
        return static_cast<int>(mode->Center().GetAllInChildren<foundation::CurrencyFx>().size());
    }

    const engine::Template plain{"Plain", [](Object&) {}};
};

TEST_F(EffectsTest, ThePoolHandsOutWhatIsHiddenAndGrowsOnlyWhenAllIsInUse) {
    ObjectPooling& pool = *ObjectPooling::Instance();
    Object& first = pool.GetGameObject(plain);
    EXPECT_FALSE(first.ActiveSelf());
    // Being hidden is what marks an object as free, so a caller that doesn't activate it gets the
    // same one again.
    EXPECT_EQ(&pool.GetGameObject(plain), &first);

    first.SetActive(true);
    Object& second = pool.GetGameObject(plain);
    EXPECT_NE(&second, &first);
    second.SetActive(true);

    pool.HideAll(plain);
    // With both hidden the earlier one is handed out, moved to the requested position.
    EXPECT_EQ(&pool.GetGameObject(plain, {1, 2, 3}), &first);
    EXPECT_THAT(first.Position(), IsAt({1, 2, 3}));

    first.Destroy();
    Step();
    // The pool must pass over the destroyed object and not hand out a dead entry.
    EXPECT_EQ(&pool.GetGameObject(plain), &second);
}

TEST_F(EffectsTest, ASpawnerReusesOnlyWhatWasGivenBack) {
    Spawner& spawner = Make<Spawner>([](Spawner& made) { made.Self().AddChild("Holder"); });
    Object& first = spawner.Spawn(plain, {});
    // The first object is still out, so the spawner has to make another, whatever the pool's rule
    // about hidden objects.
    EXPECT_NE(&spawner.Spawn(plain, {}), &first);
    spawner.Despawn(first);
    EXPECT_EQ(&spawner.Spawn(plain, {}), &first);
    EXPECT_EQ(first.Parent()->name, "Holder");
}

TEST_F(EffectsTest, EverySharedEffectGivesItselfBack) {
    std::vector<Ref<Object>> shown;
    for (const auto effect :
         {&FXManager::heartFX, &FXManager::sleepFX, &FXManager::cleanFX, &FXManager::starFX, &FXManager::characterFX,
          &FXManager::updateFX, &FXManager::waterFx, &FXManager::paperWorkPool}) {
        shown.emplace_back(FXManager::Show(effect, {}));
    }
    Step(10);
    // Checked early as well, since an effect that was never shown would pass the second loop.
    for (const auto& effect : shown) EXPECT_TRUE(effect->ActiveSelf()) << effect->name;
    Run(10);
    for (const auto& effect : shown) EXPECT_FALSE(effect->ActiveSelf()) << effect->name;
}

TEST_F(EffectsTest, ATimedEffectThatIsShownAgainGetsItsFullTime) {
    Object& effect = Make<TimeToDeactive>([](auto& timer) { timer.SetLifeTime(5); }).Self();
    Run(3);
    // Three of the five seconds are used up. Showing it again restarts the count, so it lasts past
    // 4.9 further seconds and is gone by 5.1.
    effect.SetActive(false);
    effect.SetActive(true);
    Run(4.9f);
    EXPECT_TRUE(effect.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(effect.ActiveSelf());
}

TEST_F(EffectsTest, RewardsFlyOneByOneIntoTheirCounterAndOnlyWhereThereIsOne) {
    FXManager::Instance()->SpawnManyCash(6);
    Step();
    EXPECT_EQ(IconsInFlight(), 1);
    Run(0.25f);
    EXPECT_EQ(IconsInFlight(), 3);
    Run(0.75f);
    EXPECT_EQ(IconsInFlight(), 6);
    Run(1);
    EXPECT_EQ(IconsInFlight(), 0);
    for (const Object* icon : mode->counter->Children()) EXPECT_THAT(icon->Position(), IsAt(mode->counter->Position()));
    // Whatever the arrivals do to the counter's size, it must end at its normal scale.
    EXPECT_THAT(mode->counter->LocalScale(), IsAt(Vec3(1)));

    Travel("Bare");
    FXManager::Instance()->SpawnManyGem(5);
    Run(1);
    // Existing doesn't create a pool, so this shows that no icon was even requested in a scene
    // without a counter.
    EXPECT_FALSE(ObjectPooling::Existing());
}

TEST_F(EffectsTest, AHandedItemArcsToItsTargetAndThenGoes) {
    const Ref<SlerpObject> item = Make<SlerpObject>();
    item->target = Object::Create("Target", {4, 0, 0});
    item->startSlerp = true;
    Run(0.5f);
    // Halfway to x = 4 the item is at x = 2 and three units up, which a straight path would miss.
    EXPECT_THAT(item->Position(), IsNear(Vec3(2, 3, 0), 0.3f));
    Run(0.6f);
    EXPECT_THAT(item->Position(), IsAt({4, 0, 0}));
    Run(4);
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace foundation
