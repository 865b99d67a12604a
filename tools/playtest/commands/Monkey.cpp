#include "playtest/Fidget.h"
#include "playtest/commands/Commands.h"

namespace playtest {

void Monkey(Bot& bot, const std::string& scene, const Stage& stage, double minutes) {
    // It may wander into other scenes, but not for long.
    constexpr double kLongestTrip = 15;

    if (stage.prepare) stage.prepare(bot);
    bot.LaunchInto(scene);
    engine::RandomStream random(bot.Seed());
    const double end = bot.Seconds() + minutes * 60;
    for (double lastHere = bot.Seconds(); bot.Seconds() < end;) {
        Fidget(bot, random);
        if (engine::Scenes::ActiveName() == scene) {
            lastHere = bot.Seconds();
        } else if (bot.Seconds() - lastHere > kLongestTrip) {
            bot.Quit();
            bot.LaunchInto(scene);
        }
    }
    bot.Milestone("monkey done");
    bot.Quit();
}

}  // namespace playtest
