/*
 * Checks the singleton kinds against each other: whether asking makes a missing instance, what
 * becomes of a second copy, and how long an instance lasts across scenes and engine restarts.
 * Small local types stand for the kinds, and Refs that turn false show when an object has gone.
 */
#include "foundation/core/Singleton.h"

#include "foundation/core/Role.h"
#include "support/EngineTest.h"

namespace foundation {
namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;

struct Manager : MoskSingleton<Manager> {
    int creations = 0;
    // Stays 0 on a rejected copy, which tells the accepted instance from a duplicate.
    void OnCreateInstance() override { ++creations; }
};
struct OnDemand : Singleton<OnDemand> {};
struct Quiet : QuietSingleton<Quiet> {};
struct Lasting : SingletonDontDestroyOnLoad<Lasting> {};
struct Part : Role<Part> {};
struct Actor : engine::Component, Part {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, OnlyTheCreatingKindMakesAMissingInstance) {
    EXPECT_FALSE(Manager::Instance());
    EXPECT_FALSE(Quiet::Instance());
    EXPECT_FALSE(Lasting::Instance());
    // Existing asks without creating; Instance would make the object here and defeat the check.
    EXPECT_FALSE(OnDemand::Existing());

    const Ref<OnDemand> made = OnDemand::Instance();
    EXPECT_EQ(made->Self().name, "Singleton_OnDemand");
    EXPECT_TRUE(OnDemand::Instance() == made);
}

TEST_F(SingletonTest, ASecondCopyTakesItsObjectAwayAndOnlySomeKindsComplain) {
    const Ref<Manager> first = Object::Create("First").Add<Manager>();
    const Ref<Manager> second = Object::Create("Second").Add<Manager>();
    // Taken before the step, because the copy and its object can still be reached until then.
    const Ref<Object> secondObject = second->Self();
    EXPECT_EQ(second->creations, 0);
    Object::Create("Quiet").Add<Quiet>();
    const Ref<Quiet> quietCopy = Object::Create("Quiet").Add<Quiet>();
    Step();

    // Two copies were rejected but one error is expected: it names the object that holds the first
    // Manager, and Quiet adds none.
    EXPECT_THAT(TakeErrors(), ElementsAre("Singleton already exist First"));
    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(quietCopy);
    EXPECT_TRUE(Manager::Instance() == first);
}

TEST_F(SingletonTest, BeingFoundBeforeItsCreationCallDoesItNoHarm) {
    Ref<Quiet> early;
    engine::Build([&] {
        Object::Create("Quiet").Add<Quiet>();
        // Instance finds the component while the build is still running. The creation call that
        // follows must recognise it as the instance and not remove it as a second copy.
        early = Quiet::Instance();
    });
    Step();
    EXPECT_TRUE(early && Quiet::Instance() == early);
}

TEST_F(SingletonTest, NothingStaleOutlivesASceneOrAnEngine) {
    const auto furnish = [] {
        Object::Create("Manager").Add<Manager>();
        Object::Create("Lasting").Add<Lasting>();
        Object::Create("Actor").Add<Actor>();
    };
    Restart({{0, "Full", "", furnish}, {1, "Bare", "", [] {}}});
    Game().Start("Full");
    const Ref<Lasting> lasting = Lasting::Instance();

    Game().Start("Bare");
    EXPECT_FALSE(Manager::Instance());
    EXPECT_FALSE(Part::Current());

    // Furnishing again adds another Manager and another Lasting. The Manager is a new instance,
    // while the Lasting from the first visit has to win over the newcomer.
    Game().Start("Full");
    EXPECT_EQ(Manager::Instance()->creations, 1);
    EXPECT_TRUE(Part::Current());
    EXPECT_TRUE(lasting && Lasting::Instance() == lasting);

    Restart();
    EXPECT_FALSE(Lasting::Instance());
}

}  // namespace
}  // namespace foundation
