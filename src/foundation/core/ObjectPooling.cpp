#include "foundation/core/ObjectPooling.h"

namespace foundation {

engine::Object& ObjectPooling::GetGameObject(const engine::Template& recipe) {
    auto& instances = _listObject[recipe];
    // An instance goes with whatever its user has parented it to.
    std::erase_if(instances, [](const auto& instance) { return !instance || instance->IsDoomed(); });
    for (const auto& instance : instances) {
        if (!instance->ActiveSelf()) return *instance;
    }
    engine::Object& made = recipe.Instantiate({.position = Position(), .active = false});
    instances.emplace_back(made);
    return made;
}

engine::Object& ObjectPooling::GetGameObject(const engine::Template& recipe, engine::Vec3 position,
                                             engine::Quat rotation) {
    engine::Object& instance = GetGameObject(recipe);
    instance.SetPose(position, rotation);
    return instance;
}

void ObjectPooling::HideAll(const engine::Template& recipe) {
    // A copy: an instance that is hidden may ask for another.
    for (const auto& instance : std::vector(_listObject[recipe])) {
        if (instance) instance->SetActive(false);
    }
}

}  // namespace foundation
