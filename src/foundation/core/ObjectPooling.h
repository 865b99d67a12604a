#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"

namespace foundation {

/// Reuses the instances of each template. An instance is free exactly while it is inactive: it is handed out
/// inactive, its user shows it, and hiding it gives it back. Users never destroy one.
class ObjectPooling : public Singleton<ObjectPooling> {
public:
    /// The first free instance, just as it was left, or a new one at the pool's position.
    engine::Object& GetGameObject(const engine::Template& recipe);
    engine::Object& GetGameObject(const engine::Template& recipe, engine::Vec3 position, engine::Quat rotation = {});

    /// Gives every instance of the template back.
    void HideAll(const engine::Template& recipe);

private:
    std::map<engine::Template, std::vector<engine::Ref<engine::Object>>> _listObject;
};

}  // namespace foundation
