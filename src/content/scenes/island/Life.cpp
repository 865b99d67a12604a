/*
 * Sets the island's inhabitants moving. A Round turns a time into a point on an ellipse, and the
 * Rounds component keeps a clock of its own and moves its object to that point at each update. The
 * two SetGoing overloads give a Rounds to a plain model or to an animated character, and the
 * functions after them choose who goes where. Positions are local to the parent, so they shrink
 * with the island.
 */
#include "content/art/characters/CharacterRig.h"
#include "content/art/characters/Looks.h"
#include "content/art/hotel/HotelFront.h"
#include "content/art/island/Landmarks.h"
#include "content/art/island/Terrain.h"
#include "content/art/island/Voyagers.h"
#include "content/scenes/island/IslandPlan.h"
#include "engine/render/ModelRenderer.h"

namespace content::islandscene {
namespace {

using namespace palette;
using engine::Object;
using terrain::kSeaLevel;

/// An ellipse that something goes round for ever, rising and falling on the way.
struct Round {
    Vec3 middle;
    // Along x and along z. Left at zero, the thing stays over its middle and just rises and falls.
    Vec2 radii{0, 0};
    /// For one lap; negative the other way round.
    float seconds = 60;
    /// The share of a lap that is behind it at first.
    float start = 0;
    // How far it rises above the middle, and sinks below it.
    float swell = 0;
    float swellSeconds = 3;
    /// Whether it faces where it is going.
    bool steers = true;

    // A start of 0 is at the +z end, and a quarter of a lap later it is at the +x end. The start
    // shifts the swell too. Whole laps drop out of the sines, so a start of 10/7 acts like 0.43.
    Vec3 At(float time) const {
        const float angle = 2 * engine::kPi * (start + time / seconds);
        const float height = swell * std::sin(2 * engine::kPi * (start + time / swellSeconds));
        return middle + Vec3(radii.x * std::sin(angle), height, radii.y * std::cos(angle));
    }
};

/// Leads its object along a Round.
class Rounds : public engine::Component {
public:
    explicit Rounds(const Round& round) : round(round) {}

private:
    // Puts the object on its round at once, without waiting for an update.
    void OnCreate() override { Move(); }
    void OnUpdate() override {
        time += engine::Time::Delta();
        Move();
    }

    void Move() {
        const Vec3 here = round.At(time);
        Self().SetLocalPosition(here);
        if (!round.steers) return;
        // The heading comes from a point a tenth of a second ahead, so a negative lap time turns
        // the object round by itself. With zero radii there is no sideways step and the climb
        // would come out as 90 degrees up or down, so things that merely bob need steers off.
        const Vec3 ahead = round.At(time + 0.1f) - here;
        const float climb = glm::degrees(std::atan2(ahead.y, glm::length(engine::Flat(ahead))));
        Self().SetLocalEuler({-climb, glm::degrees(std::atan2(ahead.x, ahead.z)), 0});
    }

    Round round;
    float time = 0;
};

Object& SetGoing(Object& parent, Model model, const Round& round) {
    Object& object = parent.AddChild("Voyager");
    object.Add<engine::ModelRenderer>(std::move(model)).Moving();
    object.Add<Rounds>(round);
    return object;
}

void SetGoing(Object& parent, const Look& look, engine::Clip clip, const Round& round) {
    Object& person = parent.AddChild("Holidaymaker");
    CharacterRig::Build(person, look, controllers::Looping(std::move(clip)));
    person.Add<Rounds>(round);
}

void AddSeaLife(Object& island) {
    // The foam is a flat cone under the water, so it spreads as it rises.
    SetGoing(island, terrain::Surf(), {.swell = terrain::kSurfSwell, .swellSeconds = 3.6f, .steers = false});

    const Vec3 sea{0, kSeaLevel, -2};
    for (const auto& [start, color] : {std::pair(0.06f, kRed), std::pair(0.44f, kYellow), std::pair(0.72f, kPurple)}) {
        SetGoing(island, voyagers::Sailboat(color), {sea, {22, 39}, -110, start, 0.07f});
    }
    SetGoing(island, voyagers::Ferry(), {.middle = {6.2f, kSeaLevel, 27}, .swell = 0.07f, .steers = false});
    // The middle lies 0.5 under the sea and the swell is 1.1, so a dolphin leaps 0.6 clear of the
    // water and dives 1.6 below it, five times in a lap of 9 seconds.
    for (const float start : {0.3f, 0.36f}) {
        SetGoing(island, voyagers::Dolphin(), {{-5.5f, kSeaLevel - 0.5f, 28.6f}, {3.6f, 1.8f}, 9, start, 1.1f, 1.8f});
    }
}

void AddSkyLife(Object& island) {
    SetGoing(island, voyagers::Balloon(), {{9.5f, 9, -14}, {1.5f, 2}, 40, 0, 0.5f, 7, false});
    for (const Vec3& place : {Vec3(10, 9, -29), Vec3(-11, 10, -24), Vec3(-24, 8, 6), Vec3(25, 8, 12)}) {
        // Rounds writes position and rotation but not scale, so the scale set here lasts.
        SetGoing(island, Cloud(), {place, {2.5f, 0}, 50, place.x / 7, 0.2f, 9, false}).SetLocalScale(1.5f);
    }
    for (const float start : {0.0f, 0.12f, 0.55f}) {
        SetGoing(island, voyagers::Gull(),
                 {terrain::kLighthouseRock + Vec3(1, 8, 0), {3.4f, 3}, 11, start, 0.3f, 2.2f});
    }
}

void AddStrollers(Object& island) {
    const auto men = looks::MaleGuests();
    const auto women = looks::FemaleGuests();
    for (const int couple : {0, 1}) {
        const float start = 0.5f * float(couple);
        // Both partners share a start and a lap time on circles of 2 and 2.7, so they stay side by
        // side. The other couple is half a lap away.
        SetGoing(island, men[couple], clips::Walk(), {kPlaza, Vec2(2.0f), 16, start});
        SetGoing(island, women[couple], clips::Walk(), {kPlaza, Vec2(2.7f), 16, start});
    }
    SetGoing(island, looks::Bellhop(), clips::Wave(), {.middle = kHotel + Vec3(0, 0, 1.9f), .steers = false});
    // The looks at 0 and 1 are out strolling and those at 2 are in the pool, so 3 is a new face.
    SetGoing(island, looks::InSwimwear(women[3]), clips::Run(), {{0.9f, terrain::kBeachLevel, 20}, {0.9f, 1.2f}, 4});
}

}  // namespace

void BuildLife(Object& island) {
    AddSeaLife(island);
    AddSkyLife(island);
    AddStrollers(island);
}

void AddBathers(Object& pool) {
    const engine::Clip swim = clips::Swim(landmarks::kPoolWater.y);
    // The clip is given the water's height, so the round itself stays at ground level.
    const Vec3 middle = engine::Flat(landmarks::kPoolWater);
    SetGoing(pool, looks::InSwimwear(looks::MaleGuests()[2]), swim, {middle, {1.5f, 0.8f}, 9});
    SetGoing(pool, looks::InSwimwear(looks::FemaleGuests()[2]), swim, {middle, {1.5f, 0.8f}, 9, 0.5f});
}

}  // namespace content::islandscene
