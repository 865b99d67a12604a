/*
 * Stamps out objects from a shared recipe, placing each instance before it is furnished.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace engine {

Template::Template(std::string name, std::function<void(Object&)> furnish)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(furnish)})) {}

const std::string& Template::Name() const {
    if (!recipe) throw std::logic_error("Used an empty template");
    return recipe->name;
}

// Name() throws on an empty template before any child is added. Activity is set ahead of the
// furnishing, so components added to an inactive instance get no creation call yet.
Object& Template::Instantiate(const Placement& placement) const {
    Object& instance =
        (placement.parent ? *placement.parent : World::Get().Root()).AddChild(Name(), placement.position);
    instance.SetLocalRotation(placement.rotation);
    instance.SetActive(placement.active);
    Build([&] { recipe->furnish(instance); });
    return instance;
}

void Build(const std::function<void()>& build) { World::Get().Build(build); }

}  // namespace engine
