/*
 * Drives small scenes step by step and compares the calls their components get with exact, ordered
 * lists. Each Witness notes into the one list its fixture owns, and a test takes that list between
 * steps, so it sees just the calls since the last take. The last test compares positions and
 * angles instead.
 */
#include "engine/scene/Find.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Calls& calls, int order = 0) : calls(calls), order(order) {}

private:
    void Note(const char* call) { calls.push_back(Self().name + " " + call); }
    int Order() const override { return order; }
    void OnFindReferences() override { Note("find"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSceneChange(const SceneChange&) override { Note("leave"); }

    Calls& calls;
    int order;
};

class LifeCycle : public EngineTest {
protected:
    // Ends the game while the list still exists. Members of this class go before those of its
    // base, so a component destroyed with the game would otherwise note into a dead list.
    ~LifeCycle() override { game.reset(); }
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(LifeCycle, ASceneWakesInPinnedOrderAndInactiveObjectsWait) {
    Ref<Object> hidden;
    Build([&] {
        Object::Create("late").Add<Witness>(calls);
        Object::Create("early").Add<Witness>(calls, -1);
        hidden = Object::Create("hidden");
        hidden->AddChild("child").Add<Witness>(calls);
        hidden->SetActive(false);
        EXPECT_TRUE(calls.empty());
    });
    // The order of -1 puts "early" first although it was created second. All finds precede the
    // first create, and the child of the inactive object has its find too, but nothing more.
    EXPECT_THAT(Take(), ElementsAre("early find", "late find", "child find", "early create", "early enable",
                                    "late create", "late enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("early first", "late first", "early update", "late update"));
    EXPECT_EQ(FindAll<Witness>().size(), 2u);

    // Being active between two steps brings create and enable, but the first frame waits for a
    // step that finds the child active. Create isn't repeated the second time.
    hidden->SetActive(true);
    hidden->SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child create", "child enable", "child disable", "early update", "late update"));
    hidden->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child enable", "child first", "early update", "late update", "child update"));
}

TEST_F(LifeCycle, DestructionIsDeferredAndEmptiesHandles) {
    const Ref<Object> parent = Object::Create("parent");
    const Ref<Witness> witness = parent->AddChild("child").Add<Witness>(calls);
    Step();
    Take();
    parent->Destroy();
    // Between Destroy and the next step a handle still holds, while a search no longer finds the
    // component.
    EXPECT_TRUE(witness);
    EXPECT_EQ(Find<Witness>(), nullptr);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child disable", "child destroy"));
    // Handles must stay empty even when a new object may have taken the place of the old one.
    Object::Create("takes the freed slot");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Self(), std::logic_error);
}

TEST_F(LifeCycle, AFaultIsLoggedWithItsPathAndTheStepGoesOn) {
    class Careless : public Component {
        void OnUpdate() override { Ref<Object>()->SetActive(false); }
    };
    Object::Create("Hotel").AddChild("Desk").Add<Careless>();
    Object::Create("next").Add<Witness>(calls);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hotel/Desk: Used an empty handle to engine::Object")));
    // The exception ends only the update that threw it: the object created later still gets its
    // own.
    EXPECT_EQ(calls.back(), "next update");
}

TEST_F(LifeCycle, ASceneChangeWarnsFirstSparesSurvivorsAndResetsTheTimeScale) {
    Restart({{0, "First", "",
              [&] {
                  Object::Create("old").Add<Witness>(calls);
                  Object::Create("kept").KeepAcrossScenes();
              }},
             {3, "Second", "Folder/Second", [&] { Object::Create("new").Add<Witness>(calls); }}});
    Game().Start("First");
    Time::SetScale(5);
    Scenes::LoadInBackground("Folder/Second");
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    Take();

    Scenes::AllowActivation();
    Step();
    // The old scene still gets its update in the step that replaces it, and is destroyed before
    // the new one finds its references.
    EXPECT_THAT(Take(), ElementsAre("old update", "old leave", "old disable", "old destroy", "new find", "new create",
                                    "new enable"));
    EXPECT_EQ(Scenes::ActiveIndex(), 3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(FindByName("kept"), nullptr);
    EXPECT_THROW(Scenes::Load("Third"), std::out_of_range);
}

TEST_F(LifeCycle, PosesFollowParentsAndSurviveReparenting) {
    Object& cart = Object::Create("cart").AddChild("turned", {1, 0, 0}, 90);
    cart.SetLocalScale(2);
    Object& rider = cart.AddChild("rider", {0, 0, 1});
    // The rider's z of 1 is doubled by the cart's scale, turned by 90 degrees onto x and moved by
    // the cart's own 1: 2 + 1 = 3.
    EXPECT_THAT(rider.Position(), IsAt({3, 0, 0}));
    cart.Parent()->SetPosition({0, 5, 0});
    EXPECT_THAT(rider.Position(), IsAt({3, 5, 0}));

    rider.SetParent(nullptr);
    EXPECT_THAT(rider.Position(), IsAt({3, 5, 0}));
    EXPECT_THAT(rider.Forward(), IsAt(kRight));
    EXPECT_THAT(rider.LocalScale(), IsAt({2, 2, 2}));
    EXPECT_THROW(cart.Parent()->SetParent(&cart), std::logic_error);
    EXPECT_THAT(EulerAngles(Euler(52, 170, -20)), IsAt({52, 170, -20}));
}

}  // namespace
}  // namespace engine
