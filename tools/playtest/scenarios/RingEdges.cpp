#include <algorithm>
#include <numbers>

#include "engine/math/Math.h"
#include "engine/navigation/Navigation.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/player/Avatar.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/Registry.h"
#include "playtest/Route.h"
#include "playtest/Stick.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using engine::Vec3;
using foundation::DestinationArrowCtrl;

/// How much longer than the shortest walkable way a straight hold may take, and the step in which the finger comes
/// down.
constexpr float kSlowest = 1.2f;
constexpr float kGrace = 1.0f / 60;
/// Between the ring's narrowest and widest pulse, where it is drawn all the time.
constexpr float kOnTheBand = 0.92f;

/// A marker that shows its ring, and where that ring is drawn.
struct Ring {
    engine::Ref<DestinationArrowCtrl> marker;
    Vec3 middle;
    float radius = 0;
};

std::optional<Ring> ShownRing() {
    for (const auto& marker : engine::FindAll<DestinationArrowCtrl>()) {
        const auto style = static_cast<std::size_t>(marker->IdToutorial());
        if (marker->IsDone() || style >= marker->rings.size() || !marker->rings[style]->ActiveInHierarchy()) continue;
        const engine::Object& ring = *marker->rings[style];
        return Ring{marker, ring.Position(), marker->ringRadii[style] * ring.WorldScale().x * kOnTheBand};
    }
    return std::nullopt;
}

/// Whether the marker still stands where it was: a pooled marker that is done may come back elsewhere at once.
bool IsStill(const Ring& ring) {
    return ring.marker && ring.marker->Self().ActiveInHierarchy() && !ring.marker->IsDone() &&
           engine::FlatDistance(ring.marker->rings[ring.marker->IdToutorial()]->Position(), ring.middle) < 0.05f;
}

bool IsOnTheRing(Bot& bot, const Ring& ring) {
    return engine::FlatDistance(Avatar(bot).Position(), ring.middle) <= ring.radius;
}

/// The seconds that the shortest walkable way from the avatar onto the ring takes at the avatar's speed.
float ShortestSeconds(Bot& bot, const Ring& ring) {
    const engine::Vec2 from = engine::OnFloor(Avatar(bot).Position());
    const engine::Vec2 middle = engine::OnFloor(ring.middle);
    const engine::NavPath path = engine::Navigation::Get().Mesh().FindPath(from, middle);
    bot.Expect(!path.corners.empty(), "the ring can be walked to");
    float length = 0;
    engine::Vec2 at = from;
    for (const engine::Vec2& corner : path.corners) {
        // The way ends where it first crosses the ring.
        const engine::Vec2 leg = corner - at;
        const float legLength = glm::length(leg);
        bool crosses = false;
        for (float along = 0; along < legLength; along += 0.02f) {
            if (glm::distance(at + leg * (along / legLength), middle) <= ring.radius) {
                length += along;
                crosses = true;
                break;
            }
        }
        if (crosses) break;
        length += legLength;
        at = corner;
    }
    const auto& avatar = *foundation::Avatar::Current();
    return length / (avatar.speed * avatar.speedFactor);
}

/// Holds the stick toward the middle of the ring, as a player who drags straight at what the words name, and lets go
/// as soon as the feet are on the ring. Returns the seconds that took.
float HoldToward(Bot& bot, const Ring& ring, float limit) {
    const engine::Vec2 grip = StickGrip();
    const double start = bot.Seconds();
    bot.Press(grip);
    while (!IsOnTheRing(bot, ring) && IsStill(ring)) {
        if (bot.Seconds() - start > limit) {
            bot.Release();
            bot.Fail(fmt::format(
                "a straight hold toward the ring round {} takes longer than {:.1f} s: it is held up at {}",
                Describe(engine::OnFloor(ring.middle)), limit, Describe(engine::OnFloor(Avatar(bot).Position()))));
        }
        AimStickAt(bot, grip, ring.middle);
    }
    bot.Release();
    return float(bot.Seconds() - start);
}

/// A new player holds the stick toward each of `count` rings that the lessons draw, in turn, and lets go as soon as the
/// avatar stands on the ring. The hold must take no more than a little longer than the shortest walkable way, and the
/// lesson must go on from there without another step.
void StopOnRings(Bot& bot, std::string_view scene, int count, float patience) {
    bot.LaunchInto(scene);
    WaitUntilHidden(bot, "Loading", 20);
    // The hotel opens its doors first.
    WaitUntilHidden(bot, "Opening", 20);
    for (int taken = 0; taken < count; ++taken) {
        std::optional<Ring> shown;
        bot.WaitUntil(
            "the lesson draws a ring",
            [&] {
                DismissInterstitial(bot);
                return (shown = ShownRing()).has_value();
            },
            60);
        if (!shown) bot.Fail("the ring has gone");
        const Ring ring = *shown;
        bot.WaitUntil("the avatar may move", [] { return !foundation::Avatar::Current()->IsStopped(); });
        if (!IsOnTheRing(bot, ring)) {
            const float shortest = ShortestSeconds(bot, ring);
            const float held = HoldToward(bot, ring, kSlowest * shortest + kGrace);
            bot.Say(fmt::format("ring {}: held {:.2f} s, shortest way {:.2f} s", taken + 1, held, shortest));
        }
        bot.Milestone(fmt::format("on the ring {}", taken + 1));
        bot.WaitUntil(
            fmt::format("the lesson goes on from the edge of ring {} ({:.2f} m round)", taken + 1, ring.radius),
            [&] { return !IsStill(ring); }, patience);
    }
}

void Hotel(Bot& bot) { StopOnRings(bot, "Game", 6, 20); }
void Restaurant(Bot& bot) { StopOnRings(bot, "Restaurant", 4, 20); }
void Pool(Bot& bot) { StopOnRings(bot, "Pool", 5, 20); }

const Register<Scenario> kHotelRings("hotel-rings", {"The hotel's lessons go on from the edge of each ring", Hotel});
const Register<Scenario> kRestaurantRings("restaurant-rings",
                                          {"The restaurant's lessons go on from the edge of each ring", Restaurant});
const Register<Scenario> kPoolRings("pool-rings", {"The spa's lessons go on from the edge of each ring", Pool});

}  // namespace
}  // namespace playtest
