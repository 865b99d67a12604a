#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/scene/Template.h"

/// A test with a running engine, an empty world and a data folder of its own. A logged error fails it, unless the
/// test has claimed it with TakeErrors.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Drops the engine without a quit call, as a kill between two steps would, and starts a new one on the same data
    /// folder. What the test changed by itself since the last step counts as a step of its own: it is committed first.
    void Restart(std::vector<engine::SceneInfo> scenes = {});
    void Step(int steps = 1);
    void Run(float seconds);

    /// Adds a `T` to a new object and lets `wire` fill it in before it wakes.
    template <class T>
    T& Make(const std::function<void(T&)>& wire = [](T&) {}) {
        T* made = nullptr;
        engine::Build([&] { wire(*(made = &engine::Object::Create("Subject").Add<T>())); });
        return *made;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// The running engine. A test that has reset `game` must restart it before asking again.
    engine::Engine& Game();

    engine::TempDir dataDir;
    /// Every line so far, whatever its level.
    std::vector<std::string> logged;
    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
    engine::log::Redirect redirect;

protected:
    /// Reset by tests that need the engine gone before their own members, or to see what outlives it.
    std::optional<engine::Engine> game;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
inline auto IsAt(engine::Vec3 expected) { return IsNear(expected, 1e-3f); }

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm
