#include "playtest/Legs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "foundation/player/Avatar.h"
#include "hotel/pads/BuyPoint.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"
#include "playtest/Walk.h"
#include "pool/annex/ZoneController.h"

namespace playtest {
namespace {

using engine::Object;
using engine::OnFloor;
using engine::Vec2;

/// From the edge of a locked pad's face to the avatar's feet: a stride. A beginner who lets go on the way, or is pushed
/// aside by a corner, stops within it, so a locked pad any nearer lies beside the way.
constexpr float kBeside = 0.8f;
/// As far as a thumb pushes the knob of the joystick.
constexpr float kHoldPixels = 60;
/// Held up: it has moved less than this in that long.
constexpr float kHeldUpMetres = 0.3f;
constexpr double kHeldUpSeconds = 1.5;
constexpr double kLongestHold = 40;
/// Where the straight hold counts as there.
constexpr float kThere = 0.3f;
/// The avatar comes to rest, and a panel that is due opens.
constexpr float kSettle = 1;

std::optional<LockedPad> FaceOf(const Object& holder, std::string name) {
    for (const auto& canvas : holder.GetAllInChildren<engine::Canvas>()) {
        const Object& face = canvas->Self();
        if (face.name != "PadFace") continue;
        const float side = face.Require<engine::Rect>().Size().x / engine::Canvas::kUnitsPerMetre;
        return LockedPad{std::move(name), OnFloor(face.Position()), side / 2};
    }
    return std::nullopt;
}

float FromFace(Vec2 point, const LockedPad& pad) {
    return glm::length(glm::max(glm::abs(point - pad.centre) - pad.halfSide, Vec2(0)));
}

/// The nearest that a straight stretch comes to the face, and where.
std::pair<float, Vec2> Nearest(Vec2 from, Vec2 to, const LockedPad& pad) {
    constexpr float kSample = 0.05f;
    const int samples = std::max(1, static_cast<int>(glm::distance(from, to) / kSample));
    std::pair<float, Vec2> nearest{FromFace(from, pad), from};
    for (int i = 1; i <= samples; ++i) {
        const Vec2 point = glm::mix(from, to, float(i) / float(samples));
        nearest = std::min(nearest, std::pair{FromFace(point, pad), point},
                           [](const auto& one, const auto& other) { return one.first < other.first; });
    }
    return nearest;
}

/// Watches every step of a leg.
class LegWatch {
public:
    LegWatch(Bot& bot, std::string leg)
        : bot(bot), leg(std::move(leg)), pads(LockedPads()), aroundBefore(std::exchange(bot.aroundStep, nullptr)) {
        bot.aroundStep = [this](const std::function<void()>& step) {
            aroundBefore ? aroundBefore(step) : step();
            Look();
        };
    }
    ~LegWatch() { bot.aroundStep = std::move(aroundBefore); }
    LegWatch(const LegWatch&) = delete;
    LegWatch& operator=(const LegWatch&) = delete;

    void Look() const {
        const Vec2 feet = OnFloor(Avatar(bot).Position());
        if (IsShown("LockedZone")) {
            bot.Fail(fmt::format("a locked pad's panel opened at {} {}", Describe(feet), leg));
        }
        for (const LockedPad& pad : pads) {
            const float away = FromFace(feet, pad);
            if (away >= kBeside) continue;
            bot.Fail(fmt::format("the avatar came {} the locked pad {} at {}, {:.2f} m from its face, {}",
                                 away == 0 ? "onto" : "beside", pad.name, Describe(feet), away, leg));
        }
    }

    /// Whether the walkable way passes beside a locked pad.
    void ExpectClear(const Route& route, Vec2 from) const {
        for (const LockedPad& pad : pads) {
            Vec2 last = from;
            for (const Vec2& corner : route.Corners()) {
                const auto [away, at] = Nearest(last, corner, pad);
                last = corner;
                if (away >= kBeside) continue;
                bot.Fail(fmt::format("the walkable way passes {:.2f} m from the face of the locked pad {}, at {}, {}",
                                     away, pad.name, Describe(at), leg));
            }
        }
    }

private:
    Bot& bot;
    std::string leg;
    std::vector<LockedPad> pads;
    std::function<void(const std::function<void()>&)> aroundBefore;
};

void AwaitTheJoystick(Bot& bot) {
    bot.WaitUntil(
        "the avatar may move",
        [&] {
            DismissInterstitial(bot);
            return !foundation::Avatar::Current()->IsStopped();
        },
        20);
}

/// Holds the finger toward the target, turning it as the avatar goes, as a player who aims at a marker does. Says
/// whether it got there.
bool HoldToward(Bot& bot, Vec2 goal, const LegOptions& options) {
    const auto isThere = [&] {
        return glm::distance(OnFloor(Avatar(bot).Position()), goal) <= std::max(options.stopShort, kThere) ||
               (options.isOver && options.isOver());
    };
    AwaitTheJoystick(bot);
    const std::optional<Vec2> grip = BareSpot();
    if (!grip || isThere()) return isThere();
    bot.Press(*grip);
    const double start = bot.Seconds();
    Vec2 lastPlace = OnFloor(Avatar(bot).Position());
    double lastMoved = start;
    while (!isThere() && !foundation::Avatar::Current()->IsStopped()) {
        const Vec2 place = OnFloor(Avatar(bot).Position());
        if (glm::distance(place, lastPlace) >= kHeldUpMetres) {
            lastPlace = place;
            lastMoved = bot.Seconds();
        }
        if (bot.Seconds() - lastMoved >= kHeldUpSeconds || bot.Seconds() - start >= kLongestHold) break;
        const Vec2 toward = goal - place;
        bot.DragTo(*grip - glm::normalize(toward) * kHoldPixels);
    }
    bot.Release();
    return isThere();
}

}  // namespace

std::vector<LockedPad> LockedPads() {
    std::vector<LockedPad> locked;
    for (const auto& pad : engine::FindAll<hotel::BuyPoint>()) {
        const bool isLocked =
            std::ranges::any_of(pad->lockedFace, [](const auto& face) { return face && face->ActiveInHierarchy(); });
        if (isLocked) {
            if (auto face = FaceOf(pad->Self(), pad->Self().Path())) locked.push_back(std::move(*face));
        }
    }
    for (const auto& zone : engine::FindAll<pool::ZoneController>()) {
        if (zone->lockZone && zone->lockZone->ActiveInHierarchy()) {
            if (auto face = FaceOf(*zone->lockZone, zone->Self().Path())) locked.push_back(std::move(*face));
        }
    }
    return locked;
}

void WalkLeg(Bot& bot, Object& target, const LegOptions& options) {
    AwaitTheJoystick(bot);
    const Vec2 start = OnFloor(Avatar(bot).Position());
    const Vec2 goal = OnFloor(target.Position());
    const LegWatch watch(bot, fmt::format("on the way from {} to {}", Describe(start), target.Path()));
    const auto& capsule = Avatar(bot).Require<engine::CharacterController>();
    Route::Survey(capsule);
    watch.ExpectClear(Route(capsule, {goal, std::nullopt, options.stopShort}), start);

    if (HoldToward(bot, goal, options)) return;
    // Where a beginner who is held up lets go.
    bot.Wait(kSettle);
    if (options.isOver && options.isOver()) return;
    // A panel or a camera visit that holds the avatar is the caller's to deal with.
    const auto isHeld = [&] {
        return (options.isOver && options.isOver()) || foundation::Avatar::Current()->IsStopped();
    };
    AwaitTheJoystick(bot);
    WalkTo(bot, target, {.within = std::max(options.stopShort, WalkOptions{}.within), .until = isHeld});
}

}  // namespace playtest
