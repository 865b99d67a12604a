/*
 * Checks who counts as the cleaner of a spot under each takeover rule, and how cleaning progress
 * adds up. NamedSpot decides roles by object name and counts the callbacks it receives. The tests
 * move small triggers between the spot at the origin and kAway, then step the engine so that
 * physics notices. They compare who counts, how often cleaners stayed or left, and when Advance
 * reports completion.
 */
#include "foundation/cleaning/CleaningSpot.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace foundation {
namespace {

using engine::Collider;
using engine::Object;
using Takeover = CleaningSpot::Takeover;

/// Says who counts, by name; those named "Player..." are the player, the rest staff.
class NamedSpot : public CleaningSpot {
public:
    explicit NamedSpot(Takeover takeover) : CleaningSpot(takeover) {}

    // `cleaner` is null while nobody counts, as it is throughout under Everyone.
    std::string Counting() const { return cleaner ? cleaner->name : "nobody"; }
    int stays = 0;
    int leaves = 0;

    using CleaningSpot::Advance;

private:
    Role RoleOf(const Collider& other) const override {
        return other.Name().starts_with("Player") ? Role::Player : Role::Staff;
    }
    void OnCleaning(const Collider& /*other*/, Role /*role*/) override { ++stays; }
    void OnLeft(const Collider& /*other*/) override { ++leaves; }
};

class CleaningSpotTest : public EngineTest {
protected:
    NamedSpot& MakeSpot(Takeover takeover) {
        Object& object = Object::Create("Spot");
        // Added before the spot component, so the trigger is already there when the spot is
        // created.
        engine::AddTrigger(object, {1, 1, 1});
        return object.Add<NamedSpot>(takeover);
    }

    Object& MakeCleaner(std::string name) {
        Object& object = Object::Create(std::move(name), kAway);
        engine::AddTrigger(object, {0.2f, 0.2f, 0.2f});
        return object;
    }

    // Far enough from the origin that the two triggers do not touch.
    static constexpr engine::Vec3 kAway{10, 0, 0};
};

struct Case {
    Takeover takeover;
    /// Who counts after: the player steps on, staff steps on, the player steps off, staff steps off, the player
    /// steps on again.
    std::array<std::string_view, 5> counting;
};

TEST_F(CleaningSpotTest, EachRuleDecidesWhoCountsWhenSeveralStandThere) {
    // The rules differ only in the second column: when staff joins the player, KeepFirst stays
    // with the player while StaffOverPlayer switches. Under both, staff who is still there takes
    // over once the player leaves.
    const Case cases[] = {
        {Takeover::KeepFirst, {"Player", "Player", "Staff", "nobody", "Player"}},
        {Takeover::StaffOverPlayer, {"Player", "Staff", "Staff", "nobody", "Player"}},
    };
    for (const Case& each : cases) {
        NamedSpot& spot = MakeSpot(each.takeover);
        Object& player = MakeCleaner("Player");
        Object& staff = MakeCleaner("Staff");
        const auto move = [&](Object& who, bool onSpot) {
            who.SetPosition(onSpot ? engine::Vec3{} : kAway);
            // The first step registers the arrival or departure; the second is the first that can
            // count as a stay.
            Step(2);
        };
        std::vector<std::string> seen;
        move(player, true);
        seen.push_back(spot.Counting());
        move(staff, true);
        seen.push_back(spot.Counting());
        move(player, false);
        seen.push_back(spot.Counting());
        move(staff, false);
        seen.push_back(spot.Counting());
        move(player, true);
        seen.push_back(spot.Counting());
        EXPECT_THAT(seen, testing::ElementsAreArray(each.counting)) << static_cast<int>(each.takeover);
        // The player still stands on the spot here. Without this and the step that follows, the
        // next rule would start with leftovers at the same place.
        for (Object* object : {&spot.Self(), &player, &staff}) object->Destroy();
        Step();
    }
}

TEST_F(CleaningSpotTest, UnderEveryoneEachStepOfEachCleanerCountsAndNobodyIsRecorded) {
    NamedSpot& spot = MakeSpot(Takeover::Everyone);
    Object& player = MakeCleaner("Player");
    Object& staff = MakeCleaner("Staff");
    player.SetPosition({});
    staff.SetPosition({});
    Step(4);
    // Arriving is not yet a step on the spot.
    EXPECT_EQ(spot.stays, 2 * 3);
    EXPECT_EQ(spot.Counting(), "nobody");
    player.SetPosition(kAway);
    Step();
    EXPECT_EQ(spot.leaves, 1);
}

TEST_F(CleaningSpotTest, AdvanceReachesTheDurationOnceAndStartsOver) {
    NamedSpot& spot = MakeSpot(Takeover::Everyone);
    EXPECT_FALSE(spot.Advance(0.6f, 1));
    // 0.6 + 0.4 reaches the duration of 1, which returns true and sets progress back to 0. The
    // next 0.5 therefore falls short again; without the reset it would make 1.5.
    EXPECT_TRUE(spot.Advance(0.4f, 1));
    EXPECT_EQ(spot.Progress(), 0);
    EXPECT_FALSE(spot.Advance(0.5f, 1));
}

}  // namespace
}  // namespace foundation
