#include <set>

#include "content/art/characters/Bones.h"
#include "content/art/pool/Spa.h"
#include "content/art/pool/Sunbeds.h"
#include "content/scenes/pool/FloorPlan.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Volume.h"
#include "engine/platform/Input.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/player/Avatar.h"
#include "playtest/PoolSaves.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"
#include "pool/carrying/Dispenser.h"
#include "pool/carrying/Receiver.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Indicator.h"
#include "pool/facilities/PoolManager.h"
#include "pool/guests/Guest.h"
#include "pool/pads/Pad.h"

namespace playtest {
namespace {

namespace plan = content::poolscene::plan;
namespace resort = content::resort;
using engine::FindAll;
using engine::Vec3;

/// The player can stand on each of these, and no pickup is ever put on one.
template <class... Workplaces>
void CheckPlaces(Bot& bot) {
    const auto check = [&](const auto& places) {
        for (const auto& place : places) {
            bot.Expect(CanWalkTo(bot, place->Self()), "a way to " + place->Self().Path());
            for (const Vec3& item : plan::kItemPlaces)
                bot.Expect(engine::FlatDistance(item, place->Position()) > 1.8f,
                           "no pickup at " + place->Self().Path());
        }
    };
    (check(FindAll<Workplaces>()), ...);
}

void CheckTheGrounds(Bot& bot, bool annexIsOpen) {
    CheckPlaces<pool::Indicator, pool::Pile, pool::Pad, pool::AdPad, pool::ReceiveStartingPointController,
                pool::ReceiveEndingPointController, pool::TrashBin>(bot);
    for (const Vec3& item : plan::kItemPlaces) bot.Expect(CanWalkTo(bot, item), "a way to every pickup");
    for (const Vec3& wet :
         {plan::kWater.Middle(), plan::kArrivalFerry, plan::kDepartureFerry, plan::kShallows.Middle()})
        bot.Expect(!CanWalkTo(bot, wet), "the player is kept on dry land");
    bot.ExpectEqual(CanWalkTo(bot, plan::kAnnex.Middle() - Vec3(0, 0, 3)), annexIsOpen, "a way into the annex");
}

/// Watches that only swimmers are in the water, and that every body at rest is on the furniture made for its pose.
class PoseWatch {
public:
    explicit PoseWatch(Bot& bot) : bot(bot) {
        AddSeats("Lie", plan::kSunbeds, resort::kSunbedHips);
        AddSeats("Sweat", plan::kSaunas, {0.47f, 0, resort::kSaunaBenchZ});
        AddSeats("Wait", plan::kSaunaBenches, {0.43f, 0, 0});
        seats["Soak"].assign(plan::kMudBaths.begin(), plan::kMudBaths.end());
    }

    void Look() {
        for (const auto& agent : FindAll<engine::NavAgent>()) {
            const auto* guest = agent->Self().Get<pool::Guest>();
            const std::string state = guest ? guest->animator->StateName() : "";
            if (plan::kWater.Holds(agent->Position(), -0.1f)) {
                bot.Expect(state == "Dive" || state == "Swim" || state == "Tread", "nobody walks on the water");
                used["Swim"].insert(LaneAt(agent->Position().x));
            }
            if (seats.contains(state)) CheckSeat(*guest->animator, state);
        }
    }

    std::size_t Used(const std::string& pose) { return used[pose].size(); }
    std::size_t Seats(const std::string& pose) { return seats[pose].size(); }

private:
    /// Lanes are counted from the right, as wide as the water shared by all of them.
    static int LaneAt(float x) {
        return int(std::lround((x - plan::kWater.min.x) / plan::kWater.Size().x * plan::kLanes - 0.5f));
    }

    void AddSeats(const std::string& pose, std::span<const Vec3> furniture, Vec3 seat) {
        for (const Vec3& piece : furniture) {
            for (float side : content::kSides) seats[pose].push_back(piece + Vec3(side * seat.x, 0, seat.z));
        }
    }

    void CheckSeat(engine::Animator& animator, const std::string& pose) {
        // It has just been told to get up.
        if (animator.GetFloat("IdleBlend") == 0) return;
        animator.ApplyPose();
        const Vec3 hips = animator.Self().Child(content::bones::kBody).Position();
        const auto& places = seats.at(pose);
        const auto seat = std::ranges::find_if(places, [&](Vec3 at) { return engine::FlatDistance(at, hips) < 0.2f; });
        bot.Expect(seat != places.end(),
                   fmt::format("the pose {} at ({:.1f}, {:.1f}) is on its furniture", pose, hips.x, hips.z));
        used[pose].insert(int(seat - places.begin()));
    }

    Bot& bot;
    std::map<std::string, std::vector<Vec3>> seats;
    std::map<std::string, std::set<int>> used;
};

/// Steers slantwise into furniture, as a player does who runs along it, and checks that the avatar slides on past it
/// and is never held in a gap between two pieces.
void Rub(Bot& bot, std::string_view along, Vec3 from, engine::Vec2 lean, Vec3 past) {
    WalkPastAds(bot, from);
    const engine::Vec2 grip = engine::Input::ScreenSize() * engine::Vec2(0.5f, 0.35f);
    const engine::Vec2 way = engine::OnFloor(past - from);
    const auto gone = [&] { return glm::dot(engine::OnFloor(Avatar(bot).Position() - from), way) / glm::length(way); };
    bot.Press(grip);
    const double start = bot.Seconds();
    while (gone() < glm::length(way) && bot.Seconds() - start < 8) bot.DragTo(grip - glm::normalize(lean) * 16.0f);
    bot.Release();
    const Vec3 at = Avatar(bot).Position();
    bot.Expect(gone() >= glm::length(way),
               fmt::format("the avatar slides along {}, but it stopped at ({:.1f}, {:.1f})", along, at.x, at.z));
}

/// Where the player might rub along a row of furniture, with barely a gap between the pieces.
void RubAlongTheRows(Bot& bot) {
    Rub(bot, "the towel store and the washing machines", {-3.2f, 0, -0.6f}, {-1, -2.5f}, {-8.0f, 0, -0.6f});
    // The way the arrow points from the desk to the first sunbed, round the towel shelf and its plants.
    Rub(bot, "the towel shelf and its plants", {1.6f, 0, 0.4f}, {1, -1.5f}, {4.4f, 0, -3.2f});
    // The way the arrow points from the carriers' mat to the first leak, past the mat's plants and the bin.
    Rub(bot, "the carriers' mat and the bin", {-7.0f, 0, 3.3f}, {-4.6f, 1.4f}, {-10.0f, 0, 4.1f});
    Rub(bot, "the west fence and its torches", {-19.6f, 0, -15.6f}, {-2.5f, 1}, {-19.6f, 0, -10.4f});
    Rub(bot, "the mud garden's fence and the plants beside it", {-19.9f, 0, -6.3f}, {-2.5f, 1}, {-19.9f, 0, 6.5f});
}

/// A post that the player could run through would be the one thing in the resort that isn't solid.
void CheckPosts(Bot& bot) {
    const auto obstacles = engine::Physics::Get().Obstacles(engine::Physics::Walker::Player);
    for (const auto& line : FindAll<engine::ModelRenderer>()) {
        if (line->Self().name != "Bunting") continue;
        for (float side : content::kSides) {
            const Vec3 post = line->Self().Position() + Vec3(side * line->model.Bounds().half.x, 0, 0);
            bot.Expect(std::ranges::any_of(
                           obstacles, [&](const auto& solid) { return solid.DistanceTo(engine::OnFloor(post)) < 0; }),
                       fmt::format("the bunting's post at ({:.1f}, {:.1f}) is solid", post.x, post.z));
        }
    }
}

constexpr std::pair<const char*, Vec3> kSights[] = {
    {"the desk", {0, 0, 1.2f}},          {"the huts", {13.0f, 0, 4.0f}},       {"the beach", {11.0f, 0, 12.2f}},
    {"the annex", {15.0f, 0, -12.0f}},   {"the sunbeds", {3.9f, 0, -9.0f}},    {"the stage", {1.6f, 0, -16.4f}},
    {"the saunas", {-13.0f, 0, -13.2f}}, {"the mud baths", {-15.0f, 0, 2.4f}}, {"the pond", {-4.6f, 0, 5.8f}},
};

void Play(Bot& bot) {
    bot.LaunchInto("Pool");
    bot.Wait(3);
    CheckTheGrounds(bot, false);
    bot.Kill();

    PreparePool(bot);
    bot.LaunchInto("Pool");
    bot.Wait(3);
    RubAlongTheRows(bot);
    CheckPosts(bot);
    bot.Milestone("rubbing along the furniture");
    bot.Kill();

    PrepareBuiltPool(bot);
    bot.LaunchInto("Pool");
    PoseWatch poses(bot);
    bot.aroundStep = [&](const auto& step) {
        step();
        if (engine::Time::Frame() % 10 == 0) poses.Look();
    };
    bot.Wait(70);
    CheckTheGrounds(bot, true);
    for (const auto& [name, place] : kSights) {
        WalkPastAds(bot, place);
        bot.Milestone(name);
    }
    bot.aroundStep = nullptr;

    // Every facility has its guests. The lanes fill from the middle and the benches from the first, so the outer ones
    // are taken only in a rush, or when the saunas fall behind.
    const std::size_t lanes = pool::PoolManager::Instance()->swimWaitPointController.size();
    for (const auto& [pose, least] : {std::pair("Lie", poses.Seats("Lie")),
                                      {"Swim", (lanes + 1) / 2},
                                      {"Soak", poses.Seats("Soak")},
                                      {"Wait", poses.Seats("Wait") / 2},
                                      {"Sweat", poses.Seats("Sweat")}})
        bot.Expect(poses.Used(pose) >= least,
                   fmt::format("the pose {} was seen in {} places, but only in {}", pose, least, poses.Used(pose)));
}

void Tour(Bot& bot) {
    for (const auto& [name, place] : kSights) WalkPastAds(bot, place);
}

const Register<Scenario> kWalkabout("pool-walkabout",
                                    {"Every place of work can be reached, and guests use the water and the furniture",
                                     Play});
const Register<Stage> kStage("Pool", {[](Bot& bot) { PrepareBuiltPool(bot); }, [](Bot& bot) { bot.Wait(75); }, Tour});

}  // namespace
}  // namespace playtest
