#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace foundation {

/// A pool of its own for one scene object. Unlike ObjectPooling it matches by name, keeps what it spawns under one
/// holder, and takes an instance back only through `Despawn`.
class Spawner : public engine::Component {
public:
    /// Left empty, it is the child "Holder".
    engine::Ref<engine::Object> holder;

    /// Showing the instance is up to the caller.
    engine::Object& Spawn(const engine::Template& prefab, engine::Vec3 position, engine::Quat rotation = {});
    void Despawn(engine::Object& instance);

private:
    void OnFindReferences() override;
    engine::Object& GetObjFromPools(const engine::Template& prefab);

    std::vector<engine::Ref<engine::Object>> pools;
};

}  // namespace foundation
