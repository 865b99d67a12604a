/*
 * Follows twenty guests from their entry to their places, then steers the player by drag against
 * the back wall and around the lobby. The guests are checked against the walkable floor all the
 * way, not just on arrival. The tour also serves as a stage of its own, after a warm-up of five
 * seconds.
 */
#include "content/scenes/lobby/Lobby.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using content::LobbyGuest;
using engine::Vec3;

void WatchGuestsArrive(Bot& bot) {
    auto walking = engine::FindAll<LobbyGuest>();
    bot.ExpectEqual(walking.size(), 20u, "the number of guests");
    // Checks as well as answers: each call tests that the guest is on the floor, and on arrival
    // that it stands within 0.2 of its place.
    const auto hasArrived = [&bot](const engine::Ref<LobbyGuest>& guest) {
        bot.Expect(engine::Navigation::NearestPoint(guest->Position(), 0.15f).has_value(),
                   "guests keep out of the furniture");
        if (!guest->IsAtPlace()) return false;
        bot.ExpectNear(engine::FlatDistance(guest->Position(), guest->place.position), 0, 0.2,
                       "a guest's distance from its place");
        return true;
    };
    bot.WaitUntil("every guest is at its place", [&] {
        // Guests that have arrived leave the list and aren't checked again. The wait ends when it
        // is empty.
        std::erase_if(walking, hasArrived);
        return walking.empty();
    });
}

void RunIntoTheBackWall(Bot& bot) {
    WalkTo(bot, Vec3(-2.2f, 0, -6));
    const Vec3 start = Avatar(bot).Position();
    // The drag keeps x at 270, so a sideways drift of the avatar would come from the steering or
    // the wall.
    bot.Swipe({270, 300}, {270, 600}, 3);
    const Vec3 end = Avatar(bot).Position();
    bot.ExpectNear(end.x, start.x, 0.05, "x after dragging straight up");
    // The avatar stops half a unit short of the wall: with a half depth of 10, z should be about
    // -9.5.
    bot.ExpectNear(end.z, -content::kLobbyHalfSize.y + 0.5f, 0.15, "z against the wall");
}

void Tour(Bot& bot) {
    for (Vec3 stop : {Vec3(0, 0, 13), Vec3(4, 0, 2), Vec3(2.5f, 0, -3.4f), Vec3(-4, 0, 2), Vec3(0, 0, 3)})
        WalkTo(bot, stop);
}

void Play(Bot& bot) {
    bot.LaunchInto("Game");
    bot.Wait(4);
    bot.Milestone("guests come in");
    WatchGuestsArrive(bot);
    bot.Milestone("guests at their places");
    RunIntoTheBackWall(bot);
    bot.Milestone("stopped by the wall");
    WalkTo(bot, Vec3(-3, 0, 13));
    bot.Milestone("in the forecourt");
    Tour(bot);
}

const Register<Scenario> kLobby("lobby",
                                {"The player runs by drag and is stopped by walls; twenty guests find their places",
                                 Play});
const Register<Stage> kLobbyStage("Game", {.warmUp = [](Bot& bot) { bot.Wait(5); }, .tour = Tour});

}  // namespace
}  // namespace playtest
