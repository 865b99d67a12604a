#include <algorithm>
#include <cmath>

#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/timing/Random.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/rooms/RoomCtrl.h"
#include "meta/pets/PetManager.h"
#include "playtest/Ads.h"
#include "playtest/HotelSaves.h"
#include "playtest/PoolSaves.h"
#include "playtest/Registry.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/Route.h"
#include "playtest/Walk.h"
#include "pool/carrying/Dispenser.h"
#include "pool/carrying/Receiver.h"
#include "pool/cleaning/Indicator.h"
#include "pool/cleaning/Pipes.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/tutorial/TutorialPool.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

// What a player would not notice.
constexpr float kLongestPress = 0.1f;
constexpr float kWidestStray = 0.2f;

/// A person lets go of a corner this far before it and heads for the next one.
constexpr float kCornerCut = 0.8f;
constexpr float kArrived = 0.4f;
/// Degrees by which a thumb misses the way, either side.
constexpr float kAimError = 12;
constexpr float kDragPixels = 40;
/// Below this share of its full stride the avatar stands, pressed against something.
constexpr float kStanding = 0.35f;
constexpr float kGiveUp = 8;
/// Seconds that a player stands at a stop, looking round.
constexpr float kLookingRound = 1.2f;
/// Farther behind than this, and nearer aside, the pet seems to sit on the avatar's head.
constexpr float kPetBehind = 0.3f;
constexpr float kPetAside = 0.5f;
/// Nearer than this beyond another's room, the avatar is inside it.
constexpr float kOverlap = 0.15f;

Vec2 Turned(Vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

/// Walks as a new player does: drags toward the next corner of the way, aiming roughly, lets go of each corner once it
/// is near, and keeps the finger down from one stop to the next. It notes how long at a time the avatar stood pressed
/// against something while the pointer pushed, and how far the avatar strayed from the middle of the view.
class Stroll {
public:
    Stroll(Bot& bot, std::string mode) : bot(bot), mode(std::move(mode)), random(bot.Seed()), body(Avatar(bot)) {}

    void To(Vec3 stop) {
        const double started = bot.Seconds();
        std::optional<Vec2> aimedAt;
        float error = 0;
        while (true) {
            HandleStops();
            const Vec2 position = engine::OnFloor(body->Position());
            if (glm::distance(position, engine::OnFloor(stop)) <= kArrived) break;
            const uint32_t revision = engine::Physics::Get().ObstacleRevision(engine::Physics::Walker::Player);
            if (!route || revision != surveyed) {
                Route::Survey(*body->Get<engine::CharacterController>());
                surveyed = revision;
                route.emplace(*body->Get<engine::CharacterController>(),
                              Goal{engine::OnFloor(stop), std::nullopt, kArrived});
                if (!route->Problem().empty()) bot.Fail(mode + ": no way to the next stop: " + route->Problem());
            }
            const std::optional<Vec2> corner = route->Next(position, kCornerCut);
            if (!corner) break;
            if (corner != aimedAt) {
                aimedAt = corner;
                error = random.Range(-kAimError, kAimError);
            }
            // A thumb that has pushed in vain for a while takes better aim.
            Push(Turned(glm::normalize(*corner - position), pressedFor > 0.5f ? 0.0f : error));
            if (bot.Seconds() - started > 120) bot.Fail(mode + ": still walking to the next stop after two minutes");
        }
        route.reset();
        // The player looks round at each stop.
        if (engine::Input::PointerHeld()) bot.Release();
        grip.reset();
        bot.Wait(kLookingRound);
        CheckThePet();
    }

    /// Lifts the finger and says how it went.
    void Finish() {
        if (engine::Input::PointerHeld()) bot.Release();
        bot.Say(
            fmt::format("{}: the avatar stood pressed against something for at most {:.2f} s (at {}), strayed at "
                        "most {:.2f} of the screen from the middle of the view, and was inside someone else for "
                        "{:.2f} s in all",
                        mode, longestPress, Describe(worstPlace), widestStray, overlapped));
        if (petsOnHead > 0) bot.Say(fmt::format("{}: at {} stops the pet stood behind the avatar", mode, petsOnHead));
    }

    /// All within what a player would not notice.
    bool Smooth() const { return longestPress <= kLongestPress && widestStray <= kWidestStray && petsOnHead == 0; }

private:
    /// Behind the avatar, seen from the camera that looks toward -z, the pet would sit on its head like a hat.
    void CheckThePet() {
        const auto pet = meta::PetManager::Existing();
        if (!pet) return;
        const Vec3 apart = pet->Position() - body->Position();
        if (apart.z < -kPetBehind && std::abs(apart.x) < kPetAside) ++petsOnHead;
    }

    /// An interstitial holds the avatar still: the player closes it and walks on.
    void HandleStops() {
        if (!foundation::Avatar::Current()->IsStopped()) return;
        if (engine::Input::PointerHeld()) bot.Release();
        grip.reset();
        pressedFor = 0;
        if (!DismissInterstitial(bot)) bot.Fail(mode + ": something on the way stopped the avatar");
    }

    void Push(Vec2 direction) {
        if (!grip) {
            grip = engine::Input::ScreenSize() * Vec2(0.5f, 0.4f);
            bot.Press(*grip);
        }
        const Vec3 before = body->Position();
        // Up the screen is -z and to the right is -x.
        bot.DragTo(*grip - direction * kDragPixels);
        const float moved = engine::FlatDistance(before, body->Position());
        const auto& avatar = *foundation::Avatar::Current();
        const float stride = avatar.speed * avatar.speedFactor * engine::Time::Delta();
        if (avatar.isMove && stride > 0 && moved < kStanding * stride) {
            pressedFor += engine::Time::Delta();
            if (pressedFor > longestPress) {
                longestPress = pressedFor;
                worstPlace = engine::OnFloor(body->Position());
            }
            if (pressedFor > kGiveUp) {
                bot.Milestone("stuck");
                bot.Fail(fmt::format("{}: stuck at {}", mode, Describe(worstPlace)));
            }
        } else {
            pressedFor = 0;
        }
        Watch();
    }

    void Watch() {
        for (const auto& agent : engine::FindAll<engine::NavAgent>()) {
            if (agent->bodyRadius > 0 &&
                engine::FlatDistance(agent->Position(), body->Position()) < kOverlap + agent->bodyRadius) {
                overlapped += engine::Time::Delta();
                break;
            }
        }
        const auto follow = foundation::CameraFollow::Existing();
        const auto* lens = engine::Camera::Main();
        if (!follow || !lens || follow->camTarget.Get() != body.Get()) return;
        const Vec3 seen = lens->WorldToViewport(body->Position() + Vec3(0, 0.8f, 0));
        widestStray = std::max({widestStray, std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)});
    }

    Bot& bot;
    std::string mode;
    engine::RandomStream random;
    engine::Ref<engine::Object> body;
    std::optional<Route> route;
    uint32_t surveyed = 0;
    std::optional<Vec2> grip;
    float pressedFor = 0;
    float longestPress = 0;
    Vec2 worstPlace;
    float widestStray = 0;
    float overlapped = 0;
    int petsOnHead = 0;
};

/// Says whether it went smoothly.
bool WalkRoute(Bot& bot, const std::string& mode, std::initializer_list<Vec3> stops) {
    Stroll stroll(bot, mode);
    for (const Vec3& stop : stops) stroll.To(stop);
    stroll.Finish();
    bot.Milestone(mode);
    bot.Quit();
    return stroll.Smooth();
}

bool Hotel(Bot& bot) {
    namespace plan = content::plan;
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    bot.Wait(20);
    const auto room = bot.See<hotel::RoomCtrl>();
    const Vec3 bedside = room->Spots().front()->Position();
    return WalkRoute(bot, "the hotel",
                     {plan::kDeskCash, bedside, plan::kPlayerStart, plan::ZoneOrigin(0) + plan::WashroomPlace(),
                      plan::kPaperPoint, plan::kParkingCash, plan::kPlayerStart});
}

bool Restaurant(Bot& bot) {
    namespace plan = content::restaurantscene::plan;
    PrepareBuiltRestaurant(bot);
    bot.LaunchInto("Restaurant");
    bot.Wait(20);
    return WalkRoute(
        bot, "the restaurant",
        {plan::kBarCash, plan::kDeskPlace, plan::kWashroom.Middle(), plan::kDanceFloor, plan::kPlayerStart});
}

bool Pool(Bot& bot) {
    PrepareBuiltPool(bot);
    bot.LaunchInto("Pool");
    bot.Wait(20);
    return WalkRoute(
        bot, "the pool",
        {{0, 0, 1.2f}, {13.0f, 0, 4.0f}, {3.9f, 0, -9.0f}, {-13.0f, 0, -13.2f}, {-15.0f, 0, 2.4f}, {-4.6f, 0, 5.8f}});
}

/// The tutorial's round, in a spa with nothing bought yet: the desk, the first sunbed, the towels to the shelf, the
/// first leak, the mud bath, the leak by the stage, the stones to the sauna, and back to the desk.
bool NewPool(Bot& bot) {
    using namespace pool;
    PreparePool(bot);
    bot.LaunchInto("Pool");
    bot.Wait(3);
    const auto dispenser = [](HoldObjectEnum kind) {
        const auto all = engine::FindAll<ReceiveStartingPointController>();
        return FirstThat(all, [kind](const auto& each) { return each.kind == kind; })->Position();
    };
    const auto& pipes = bot.See<PipelineManager>()->listPipes;
    const Vec3 desk = TutorialPool::Instance()->deskPlace->Position();
    return WalkRoute(
        bot, "the new pool",
        {desk, PoolManager::Instance()->seats.front()->indicator->Position(), dispenser(HoldObjectEnum::Towel),
         PoolManager::Instance()->towelShelf->receiveEndingPointController->Position(),
         pipes.at(0)->indicator->Position(), MudBathManager::Instance()->mudBath.front()->indicator->Position(),
         pipes.at(1)->indicator->Position(), dispenser(HoldObjectEnum::Sauna),
         SaunaMananger::Instance()->roomControllers.front()->receiveEndingPointController->Position(), desk});
}

/// A flick of the thumb moves the avatar only as far as it runs in that time, and it stands still once the finger is
/// up.
void Nudge(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    bot.Wait(3);
    const engine::Object& body = Avatar(bot);
    const auto& avatar = *foundation::Avatar::Current();
    const Vec2 grip = engine::Input::ScreenSize() * Vec2(0.5f, 0.4f);
    const Vec3 before = body.Position();
    bot.Press(grip);
    constexpr int kSteps = 6;
    for (int i = 0; i < kSteps; ++i) bot.DragTo(grip + Vec2(0, -20));
    bot.Release();
    const float flick = engine::FlatDistance(before, body.Position());
    bot.Wait(1);
    const float after = engine::FlatDistance(before, body.Position());
    const float run = avatar.speed * avatar.speedFactor * kSteps / engine::Time::kStepsPerSecond;
    bot.Say(fmt::format("a flick of {} steps moved the avatar {:.2f} m, {:.2f} m a second later, running {:.2f} m",
                        kSteps, flick, after, run));
    bot.Expect(after <= run + 0.05f, "a short drag moves a short way");
    bot.Quit();
}

void Play(Bot& bot) {
    Nudge(bot);
    // Every mode has its say before the verdict.
    bool smooth = Hotel(bot);
    smooth = Restaurant(bot) && smooth;
    smooth = Pool(bot) && smooth;
    smooth = NewPool(bot) && smooth;
    bot.Expect(smooth, fmt::format("the avatar is never held up for more than {} s while the pointer pushes, stays "
                                   "within {} of the screen from the middle of the view, and never wears the pet as a "
                                   "hat",
                                   kLongestPress, kWidestStray));
}

const Register<Scenario> kMovingFeel(
    "moving-feel", {"A new player's way through each mode by pointer never snags, and the camera keeps up", Play});

}  // namespace
}  // namespace playtest
