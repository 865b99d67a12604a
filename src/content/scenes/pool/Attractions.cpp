/*
 * Builds the music stage and the fish pond, along with the fish that roam the shallows. The stage
 * gets its performers, speakers and a pad for changing the music. The pond gets a manager with
 * points for catching and for swimming, and its fish start on some of the latter. The fish in the
 * shallows don't use those points: they are agents that wander over a walkable area of their own.
 */
#include "content/art/characters/Looks.h"
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Sprays.h"
#include "content/art/pool/Waters.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/pool/Places.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "pool/pads/StageController.h"
#include "pool/thieves/FishPool.h"

namespace content::poolscene {
using namespace palette;
using namespace plan;
using namespace resort;
using engine::Object;

namespace {

constexpr int kFishPoints = 8;
constexpr float kFishDepth = kPondWaterLevel - 0.07f;

void StockPond(Object& pond, pool::FishPoolManager& manager) {
    // Neighbours in the list lie far apart, because fish take the first free point.
    std::vector<Vec3> places;
    places.reserve(kFishPoints);
    // Each step turns 137.5 degrees, and every third point lies on the inner ring: point 4 is at
    // 550 degrees, which is 190, with radius 1.35, and point 6 has radius 0.8.
    for (int i = 0; i < kFishPoints; ++i) places.push_back(Around(137.5f * float(i), i % 3 ? 1.35f : 0.8f, kFishDepth));
    manager.fishPoints = AddPoints(pond, places);

    constexpr std::pair<Color, Color> kFish[] = {
        {kOrange, kWhite}, {kWhite, kRed}, {kYellow, kOrange}, {kCoral, kInk}, {kPink, kWhite}};
    for (std::size_t i = 0; i < std::size(kFish); ++i) {
        // The five fish start on points 7 down to 3, which leaves the first three free to swim to.
        // There must never be more fish than points, or the index would run below zero.
        Object& fish = pond.AddChild("Fish", places[kFishPoints - 1 - i]);
        // Speeds run from 0.55 to 0.91, so no two fish keep pace.
        fish.Add<pool::FishController>().speed = 0.55f + 0.09f * float(i);
        fittings::SwimmingFish(fish, kFish[i].first, kFish[i].second, 1.15f);
    }
}

void StockShallows(Object& root) {
    Object& shallows = root.AddChild("Shallows", kShallows.Middle());
    engine::AddWalkable(shallows, kShallows.Size());
    for (float x : {-2.5f, 0.0f, 2.5f}) {
        Object& fish = shallows.AddChild("Fish", {x, 0, 0});
        auto& agent = fish.Add<engine::NavAgent>();
        agent.speed = 0.9f;
        agent.angularSpeed = 200;
        fish.Add<pool::FishAI>().wanderRadius = 3;
        // Only the body is lowered into the water; the agent itself stays level with the walkable
        // area.
        fittings::SwimmingFish(fish.AddChild("Body", {0, -0.07f, 0}), x == 0 ? kYellow : kCoral, kWhite, 1.5f);
    }
}

}  // namespace

void BuildStage(Object& root) {
    Object& stage = PlaceSolid(root, Stage(), kStage);
    stage.Add<pool::StageController>();
    // The pad is a child of the stage, so the stage's place is taken off the pad's place on the
    // plan.
    FurnishAdPad(stage.AddChild("ChangeMusic", kMusicPad - kStage), icons::Emoji("🎸"));

    Object& boards = stage.AddChild("Boards", {0, kStageHeight, 0});
    Place(boards, DiscoDesk(), {0, 0, 0.45f});
    PlaceExtra(boards, cast::DiscJockey(), clips::Dance(1), {0, 0, -0.25f});
    for (float side : kSides) {
        Object& speaker = boards.AddChild("Speaker", {side * 2.45f, 0, -0.5f}, -side * 15);
        fittings::Thumping(speaker, Loudspeaker());
        AddSpray(speaker, sprays::Notes(), {0, 1.3f, 0.2f});
        // The dancers are picked by index, so the list of female guests needs at least nine
        // entries.
        Look dancer = looks::InSwimwear(looks::FemaleGuests()[side < 0 ? 3 : 8]);
        dancer.bottom = {BottomStyle::Skirt, kLime, kLeaf};
        PlaceExtra(boards, dancer, clips::Dance(0), {side * 1.55f, 0, 0.7f});
    }
}

void BuildFishPool(Object& root) {
    Object& pond = Place(root, FishPond(kPondRadius), kPond);
    engine::AddRoundSolid(pond, kPondRadius + 0.15f, 1);
    auto& manager = pond.Add<pool::FishPoolManager>();
    for (float yaw : {205.0f, 130.0f}) {
        // The point lies 0.6 outside the rim, and the solid ends at 0.15, which leaves 0.45 to
        // stand in. The half turn makes whoever stands there face the water.
        Object& place = pond.AddChild("CatchPoint", Around(yaw, kPondRadius + 0.6f, 0), yaw + 180);
        manager.pointsToCatch.emplace_back(place.Add<pool::PointController>());
    }
    StockPond(pond, manager);
    StockShallows(root);
}

}  // namespace content::poolscene
