#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Where an instance appears. The pose is local to `parent`, and so the world pose when there is none.
struct Placement {
    Vec3 position;
    Quat rotation;
    Object* parent = nullptr;
    /// An inactive instance makes no creation or enable call until it is shown.
    bool active = true;
};

/// A recipe for objects: a name and a function that furnishes an empty object. Copies are cheap and compare equal.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(Object&)> furnish);

    /// Builds an instance inert, then runs its finders and its creation and enable calls. Throws when empty.
    Object& Instantiate(const Placement& placement = {}) const;
    const std::string& Name() const;

    explicit operator bool() const { return recipe != nullptr; }
    auto operator<=>(const Template&) const = default;

private:
    struct Recipe {
        std::string name;
        std::function<void(Object&)> furnish;
    };

    std::shared_ptr<const Recipe> recipe;
};

/// Builds objects in a running scene the way scenes are built: nothing wakes until `build` has returned.
void Build(const std::function<void()>& build);

}  // namespace engine
