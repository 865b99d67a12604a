#include "content/art/characters/Looks.h"
#include "content/art/hotel/Housekeeping.h"
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Seaside.h"
#include "content/art/pool/Spa.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"

namespace content::poolscene {
using namespace palette;
using namespace plan;
using namespace resort;
using engine::Object;

namespace {

void DressBeach(Object& root) {
    const auto addSpot = [&](Vec3 at, Color color, const Look* sunbather) {
        PlaceSolid(root, Parasol(color), at + Vec3(-1.05f, 0, -0.7f));
        Object& towel = Place(root, BeachTowel(color), at, -10);
        if (!sunbather) return;
        engine::AddSolid(towel, {0.9f, 1, 1.6f});
        PlaceExtra(towel, looks::InSwimwear(*sunbather), clips::Sleep({0, 0.02f, 0.2f}), {})
            .SetExpression(Expression::Asleep);
    };
    addSpot({7.2f, 0, 11.6f}, kPink, &looks::FemaleGuests()[4]);
    addSpot({12.6f, 0, 11.0f}, kBlue, nullptr);
    addSpot({18.2f, 0, 11.8f}, kOrange, &looks::MaleGuests()[4]);
    PlaceSolid(root, Sandcastle(), {9.6f, 0, 13.0f}, 15);
    PlaceSolid(root, SurfboardRack(), {15.4f, 0, 8.8f});
    PlaceSolid(root, SurfboardRack(), {-11.6f, 0, 9.6f}, -10);
    Place(root, BeachBall(), {14.3f, 0.26f, 12.4f});
    Place(root, Tent(), kThievesTent);
    engine::AddBarrier(root, {2.8f, 2, 2.4f}, kThievesTent);
    for (float side : kSides) engine::AddSolid(root, {0.5f, 1, 2.4f}, kThievesTent + Vec3(side * 1.1f, 0, 0));
    for (const Vec3& at : {Vec3(3.0f, 0, 13.9f), Vec3(-11.5f, 0, 13.2f), Vec3(-22.6f, 0, -6)})
        fittings::ToAndFro(root.AddChild("Crab", at), Crab(), {1.2f, 0, 0}, 5 + at.x / 10);
    int shell = 0;
    for (float x = -21; x < 26; x += 3.7f)
        Place(root, Starfish(kHues[std::size_t(shell++) % kHues.size()].strong), {x, 0, 13.9f + 0.7f * std::sin(x)},
              40 * x);
}

/// The line's posts are solid, or the player would run through them.
void PlaceBunting(Object& root, float length, Vec3 at) {
    Object& bunting = Place(root, Bunting(length), at);
    bunting.name = "Bunting";
    for (float side : kSides) engine::AddRoundSolid(bunting, 0.12f, 2, {side * length / 2, 0, 0});
}

void DressDeck(Object& root) {
    const Model palm = garden::Tree(garden::TreeStyle::Palm);
    // Plants by a fence stand a metre off it, where the player passes behind them instead of catching on them.
    for (const Vec3& at : {Vec3(3.4f, 0, 8.6f), Vec3(-8.8f, 0, 11.9f), Vec3(10.4f, 0, 9.2f), Vec3(19.9f, 0, 8.6f),
                           Vec3(-19.4f, 0, -4.8f), Vec3(-19.6f, 0, 9.0f), Vec3(-13.6f, 0, 12.6f)})
        PlaceSolid(root, palm, at, 31 * at.x);
    for (const Vec3& at : {Vec3(-11.4f, 0, -1.6f), Vec3(-11.4f, 0, -5.7f), Vec3(-19.3f, 0, -2.6f),
                           Vec3(-19.3f, 0, 0.8f), Vec3(-2.6f, 0, 11.7f), Vec3(8.0f, 0, -19.9f), Vec3(-8.0f, 0, -19.9f)})
        engine::AddRoundSolid(Place(root, Fern(at.z < 0 ? kPink : kYellow), at), 0.4f, 1);
    for (float side : kSides) {
        for (float z : {6.6f, 12.6f}) PlaceSolid(root, TikiTorch(), {side * 1.55f, 0, z});
        // On the fence's ends: a post just inside it would catch the player running along it.
        PlaceSolid(root, TikiTorch(), {kGrounds.min.x, 0, kDepartureFerry.z + side * 1.5f});
        PlaceSolid(root, Planter(2.2f, kPink), {side * 1.2f, 0, -5.9f});
    }
    for (float x : {7.0f, 12.8f, 18.2f}) PlaceSolid(root, Planter(3.0f, x == 7 ? kYellow : kCoral), {x, 0, 7.3f});
    for (float x : {11.75f, 15.85f})
        PlaceSolid(root, garden::PottedPlant(garden::PlantStyle::Palm, kWhite), {x, 0, 0.2f});
    PlaceSolid(root, garden::PottedPlant(garden::PlantStyle::Palm, kTeal), {2.7f, 0, -2.0f});
    PlaceSolid(root, garden::PottedPlant(garden::PlantStyle::Leafy, kWhite), {6.1f, 0, -2.0f});
    // The towel shelf and the plants at its ends are one block to the player, who would otherwise wedge between them
    // on the way from the desk to the sunbeds.
    engine::AddSolid(root, {4.7f, 1, 1.25f}, {kTowelShelf.x, 0, -2.0f});
    PlaceSolid(root, furniture::Sofa(furniture::SofaStyle::Bench, kTeal), {18.6f, 0, 6.2f});
    // The carriers' mat, whose pads come later, gets a plant in each corner, off the ways to the bin and the cash.
    for (const float x : {-7.95f, -4.75f}) {
        for (const float z : {0.95f, 4.35f})
            PlaceSolid(root, garden::PottedPlant(z < 2 ? garden::PlantStyle::Palm : garden::PlantStyle::Leafy, kWhite),
                       {x, 0, z});
    }
    for (float x : {-6.1f, -7.2f}) PlaceSolid(root, housekeeping::WashingMachine(), {x, 0, kTowelStore.z});
    for (float x : {11.0f, 19.0f})
        PlaceSolid(root, furniture::Sofa(furniture::SofaStyle::Bench, kCoral), {x, 0, -4.75f});
    for (float x : {12.6f, 17.4f})
        PlaceSolid(root, garden::PottedPlant(garden::PlantStyle::Leafy, kTeal), {x, 0, -4.85f});
    // Along the huts' backs, with its posts against their corners, where nobody can walk between a post and a hut.
    const float huts = kHuts.back().x - kHuts.front().x + kHutSize.x;
    PlaceBunting(root, huts, {(kHuts.front().x + kHuts.back().x) / 2, 0, kHuts.front().z - kHutSize.y / 2 - 0.15f});
    for (float side : kSides) PlaceBunting(root, 5, {side * 5.6f, 0, -20.5f});

    const Vec3 sign{3.6f, 0, 11.4f};
    widgets::AddLabel(PlaceSignboard(root, sign, {2.9f, 1.0f}, kTeal, 0.8f), widgets::Stretch(16), "POOL & SPA", 46);
    engine::AddSolid(root, {2.6f, 1, 0.5f}, sign);
}

void DressSpa(Object& root) {
    for (const Vec3& at :
         {Vec3(-11.65f, 0, -11.3f), Vec3(-17.45f, 0, -11.3f), Vec3(-15.0f, 0, -6.4f), Vec3(-15.0f, 0, -2.2f)})
        PlaceSolid(root, StoneLantern(), at);
    PlaceSolid(root, Firewood(), {-20.0f, 0, -8.9f});
    PlaceSolid(root, Planter(3.0f, kPurple), {-18.0f, 0, -7.3f});
    PlaceSolid(root, garden::Bush(kPink), {-19.1f, 0, 2.6f});
    PlaceSolid(root, housekeeping::CleaningCart(kPurple), {-15.0f, 0, 5.4f});
}

/// Palms and ferns, wherever the camera sees past the fences.
void PlantJungle(Object& root) {
    const Model palm = garden::Tree(garden::TreeStyle::Palm);
    const std::array undergrowth{Fern(kPink), Fern(kYellow), garden::Bush(kCoral), garden::Rock()};
    // It is the same in every game, so it has dice of its own.
    engine::RandomStream dice(7);
    constexpr float kPitch = 2.7f;
    int planted = 0;
    for (float x = -21.5f; x < 32; x += kPitch) {
        for (float z = -44; z < 12; z += kPitch) {
            const Vec3 at{x + dice.Range(-0.6f, 0.6f), 0, z + dice.Range(-0.6f, 0.6f)};
            const bool isPalm = ++planted % 2 == 0;
            const bool isShore = at.x < kGrounds.min.x && at.z > kGrounds.min.y;
            if (isShore || kGrounds.Holds(at, 1.1f) || kAnnex.Holds(at, 1.1f)) continue;
            const Model& plant = isPalm ? palm : dice.Pick(undergrowth);
            Place(root, plant, at, dice.Range(-70.0f, 70.0f)).SetLocalScale(isPalm ? 1.2f : 1.0f);
        }
    }
}

}  // namespace

void Decorate(Object& root) {
    DressBeach(root);
    DressDeck(root);
    DressSpa(root);
    PlantJungle(root);
}

}  // namespace content::poolscene
