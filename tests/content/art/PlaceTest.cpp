#include "content/art/scenery/Place.h"

#include "content/art/scenery/Garden.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"

namespace content {
namespace {

class PlaceTest : public EngineTest {
protected:
    /// Where the player ends after pushing from `from` toward `to`.
    Vec3 Push(Vec3 from, Vec3 to) {
        auto& player = engine::Object::Create("Player", from).Add<engine::CharacterController>();
        // Straight on, without being steered round what it meets, so that it shows where that stands.
        player.maxTurn = 0;
        for (int i = 0; i < 100; ++i) player.Move((to - from) / 100.0f);
        return player.Position();
    }

    engine::Object& root = engine::Object::Create("Root");
};

TEST_F(PlaceTest, ATreeStopsThePlayerAtItsTrunkNotItsCrown) {
    PlaceSolid(root, garden::Tree(), {0, 0, 0});
    EXPECT_NEAR(Push({0, 0, 3}, {0, 0, -3}).z, 0.55f, 0.1f);
    EXPECT_THAT(Push({0.7f, 0, 3}, {0.7f, 0, -3}), IsAt({0.7f, 0, -3}));
}

TEST_F(PlaceTest, ASlantingWallRunsBetweenItsTwoPoints) {
    PlaceWall(root, {0, 0}, {4, 4}, palette::kSky);
    const Vec3 stopped = Push({5, 0, 1}, {1, 0, 5});
    EXPECT_GT(stopped.x, stopped.z);
    EXPECT_NEAR(stopped.x + stopped.z, 6, 0.05f);
}

}  // namespace
}  // namespace content
