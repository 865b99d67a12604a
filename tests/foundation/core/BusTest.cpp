/*
 * Checks the message bus with components that listen while enabled and with subscriptions the
 * tests hold themselves. Listeners append to one shared string, and the fixture's Hear sends an
 * amount, then returns that string and empties it. An expected text such as "a1b1" therefore shows
 * who heard what, how often and in which order.
 */
#include "foundation/core/Keys.h"
#include "support/EngineTest.h"

namespace {

using engine::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes its name and what it hears into a shared record.
struct Ear : engine::Component {
    Ear(std::string name, std::string& record) : name(std::move(name)), record(record) {}
    void OnEnable() override { bus::ListenWhileEnabled(keys::SaveCash, this, &Ear::Hear); }
    void Hear(int amount) { record += name + std::to_string(amount); }

    std::string name;
    std::string& record;
};

class BusTest : public EngineTest {
protected:
    Ear& AddEar(std::string name) { return Object::Create(name).Add<Ear>(name, heard); }
    std::string Hear(int amount) {
        bus::Send(keys::SaveCash, amount);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(BusTest, ListenersHearOnceInOrderAndOnlyWhileEnabled) {
    Ear& a = AddEar("a");
    Ear& b = AddEar("b");
    EXPECT_EQ(Hear(1), "a1b1");
    a.Self().SetActive(false);
    EXPECT_EQ(Hear(2), "b2");
    a.Self().SetActive(true);
    // Enabling subscribes anew at the end of the line, so "a", which was first, now hears after
    // "b".
    EXPECT_EQ(Hear(3), "b3a3");
    b.Self().Destroy();
    Step();
    EXPECT_EQ(Hear(4), "a4");
}

TEST_F(BusTest, AHandlerMayChangeTheListenersOfTheKeyBeingSent) {
    Ear& owner = AddEar("owner");
    bus::Subscription first;
    bus::Subscription second;
    std::vector<bus::Subscription> added;
    first = bus::Listen(keys::DoneClean, &owner, [&] {
        // The handler drops its own subscription and goes on using its captures, so the bus has to
        // keep a running handler alive until it returns.
        first.Reset();
        // The second listener hasn't had its turn yet in this send and must now miss it, while the
        // forty added below wait for the next send: "13" first, then "3" and forty times "n".
        second.Reset();
        for (int i = 0; i < 40; ++i) added.push_back(bus::Listen(keys::DoneClean, &owner, [&] { heard += "n"; }));
        heard += "1";
    });
    second = bus::Listen(keys::DoneClean, &owner, [&] { heard += "2"; });
    const auto third = bus::Listen(keys::DoneClean, &owner, [&] { heard += "3"; });

    bus::Send(keys::DoneClean);
    EXPECT_EQ(std::exchange(heard, {}), "13");
    bus::Send(keys::DoneClean);
    EXPECT_EQ(heard, "3" + std::string(40, 'n'));
}

TEST_F(BusTest, AFaultyHandlerIsLoggedAndTheRestStillRun) {
    Ear& a = AddEar("a");
    // Subscribed between "a" and "b", so that "b1" in the record proves the send went on after the
    // throw.
    const auto faulty = bus::Listen(keys::SaveCash, &a, [](int) { throw std::runtime_error("broken"); });
    AddEar("b");
    EXPECT_EQ(Hear(1), "a1b1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(BusTest, OnlyValuesThatNobodyEverListenedForAreWarnedOf) {
    AddEar("a").Self().SetActive(false);
    // SaveCash has had a listener, though it is disabled now, and DoneClean carries no value:
    // neither warns.
    bus::Send(keys::SaveCash, 1);
    bus::Send(keys::DoneClean);
    EXPECT_THAT(warnings, IsEmpty());
    bus::Send(keys::SaveGem, 1);
    EXPECT_THAT(warnings, ElementsAre("listener {0} not existSaveGem"));
}

TEST_F(BusTest, ListenersEndWithTheirSceneUnlessTheyOutliveIt) {
    Restart({{0, "Next", "", [] {}}});
    AddEar("gone");
    AddEar("kept").Self().KeepAcrossScenes();
    Game().Start("Next");
    EXPECT_EQ(Hear(1), "kept1");
}

}  // namespace
