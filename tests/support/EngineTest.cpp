/*
 * Starts an engine on the test's own data folder, gathers what it logs and steps it on demand.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <stdexcept>

#include "engine/storage/SaveFiles.h"

using engine::log::Level;

EngineTest::EngineTest()
    : redirect([this](Level level, std::string_view message) {
          logged.emplace_back(message);
          if (level == Level::Warning) warnings.emplace_back(message);
          if (level == Level::Error) errors.emplace_back(message);
      }) {
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so errors logged during its shutdown are still in the list when it is
    // checked.
    game.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Restart(std::vector<engine::SceneInfo> scenes) {
    if (game) engine::SaveFiles::Get().Commit();
    game.emplace(engine::EngineConfig{
        .dataDir = dataDir.Path(), .scenes = std::move(scenes), .clockStart = engine::DateTime{2026, 3, 7, 9, 5, 0}});
}

engine::Engine& EngineTest::Game() {
    if (!game) throw std::logic_error("The test dropped its engine and did not restart it");
    return *game;
}

void EngineTest::Step(int steps) {
    for (int i = 0; i < steps; ++i) Game().Step();
}

// Rounds to the nearest step, because a product just below a whole number would otherwise lose
// one.
void EngineTest::Run(float seconds) { Step(static_cast<int>(std::lround(seconds * engine::Time::kStepsPerSecond))); }
