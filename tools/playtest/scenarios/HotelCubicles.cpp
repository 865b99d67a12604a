#include <algorithm>

#include "foundation/player/Avatar.h"
#include "hotel/toilets/ToiletController.h"
#include "playtest/Ads.h"
#include "playtest/HotelSaves.h"
#include "playtest/Registry.h"
#include "playtest/Route.h"
#include "playtest/Stick.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using engine::Vec3;

/// Of the washroom's cubicles, and how long the player pushes at one.
constexpr float kCubicleHalfWidth = 0.7f;
constexpr float kHold = 3;

/// Whether the avatar stands in the cubicle of the toilet at `point`, whose door faces +z.
bool IsInside(Bot& bot, const hotel::ToiletPoint& point) {
    const Vec3 apart = Avatar(bot).Position() - point.Position();
    return std::abs(apart.x) < kCubicleHalfWidth && apart.z < 0.2f;
}

/// A player runs at a cubicle that a guest is using, from in front of it, and holds the stick there: the avatar stays
/// out until the guest has left.
void KeepOutOfTaken(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    const auto points = engine::FindAll<hotel::ToiletPoint>();
    bot.Expect(!points.empty(), "the hotel has toilets");
    engine::Ref<hotel::ToiletPoint> taken;
    bot.WaitUntil(
        "a guest takes a cubicle",
        [&] {
            DismissInterstitial(bot);
            const auto found = std::ranges::find_if(points, [](const auto& point) { return point->isPeeing; });
            if (found != points.end()) taken = *found;
            return static_cast<bool>(taken);
        },
        240);
    WalkTo(bot, taken->Position() + Vec3(0, 0, 1.4f), {.until = [&] { return !taken->isPeeing; }});
    const engine::Vec2 grip = StickGrip();
    bot.Press(grip);
    const double start = bot.Seconds();
    while (taken->isPeeing && bot.Seconds() - start < kHold) {
        AimStickAt(bot, grip, taken->Position());
        if (taken->isPeeing && IsInside(bot, *taken))
            bot.Fail(fmt::format("the avatar at {} shares a cubicle with a guest",
                                 Describe(engine::OnFloor(Avatar(bot).Position()))));
    }
    bot.Release();
    bot.Milestone("before a taken cubicle");
}

const Register<Scenario> kHotelCubicles("hotel-cubicles",
                                        {"The avatar keeps out of a cubicle that a guest is using", KeepOutOfTaken});

}  // namespace
}  // namespace playtest
