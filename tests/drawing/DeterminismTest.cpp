/*
 * Plays each catalogued scene twice from the same seed, once blind and once with a frame drawn now
 * and then, and compares the two end states line by line. A state is the next random number and
 * then the path and position of each active object, so drawing that moved something or used up a
 * shared random number would show.
 */
#include <gtest/gtest.h>

#include "content/scenes/Catalogue.h"
#include "engine/animation/Animation.h"
#include "playtest/Fidget.h"
#include "playtest/Viewer.h"

namespace playtest {
namespace {

void Describe(const engine::Object& object, std::vector<std::string>& lines) {
    if (!object.ActiveSelf()) return;
    const engine::Vec3 at = object.Position();
    // A plain {} prints a float with enough digits to tell it from its neighbours, so comparing
    // the text compares the exact values.
    lines.push_back(fmt::format("{} {} {} {}", object.Path(), at.x, at.y, at.z));
    for (const engine::Object* child : object.Children()) Describe(*child, lines);
}

/// Where everything is after half a minute of fidgeting, and what the next random number would be.
std::vector<std::string> FinalState(const std::string& scene, bool draws) {
    Bot bot({.seed = 7, .screenSize = {270, 480}});
    bot.LaunchInto(scene);
    bot.aroundStep = [&](const auto& step) {
        step();
        if (draws && engine::Time::Frame() % 45 == 0) bot.View().Draw();
    };
    for (engine::RandomStream random(7); bot.Seconds() < 30;) Fidget(bot, random);

    // Bones are posed only for drawing.
    engine::Animation::Get().ApplyPoses();
    std::vector<std::string> lines{fmt::format("next random {}", engine::Random::Value())};
    Describe(engine::World::Get().Root(), lines);
    return lines;
}

TEST(Determinism, ASeedAndAnInputGiveTheSameGameWithAndWithoutDrawing) {
    for (const engine::SceneInfo& scene : content::SceneCatalogue()) {
        const std::vector<std::string> blind = FinalState(scene.name, false);
        const std::vector<std::string> drawn = FinalState(scene.name, true);
        // The loop below indexes both lists by the length of the first.
        ASSERT_EQ(blind.size(), drawn.size()) << scene.name;
        for (size_t i = 0; i < blind.size(); ++i) ASSERT_EQ(blind[i], drawn[i]) << scene.name;
    }
}

}  // namespace
}  // namespace playtest
