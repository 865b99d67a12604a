/*
 * Hands out instances under one holder and takes them back for reuse. The pool lists only idle
 * instances: Spawn takes one out or makes a new one, and Despawn puts it in again.
 */
#include "foundation/core/Spawner.h"

#include <algorithm>

#include "engine/Log.h"

namespace foundation {

void Spawner::OnFindReferences() {
    if (holder) return;
    holder = Self().Child("Holder");
    engine::log::Info("{} :LoadHolder", Self().name);
}

engine::Object& Spawner::Spawn(const engine::Template& prefab, engine::Vec3 position, engine::Quat rotation) {
    engine::Object& instance = GetObjFromPools(prefab);
    instance.SetPose(position, rotation);
    instance.SetParent(holder.Get());
    return instance;
}

void Spawner::Despawn(engine::Object& instance) {
    pools.emplace_back(instance);
    instance.SetActive(false);
}

// Any idle instance whose name contains the prefab's will do, so the prefabs of one spawner need
// names that don't contain one another.
engine::Object& Spawner::GetObjFromPools(const engine::Template& prefab) {
    const auto idle = std::ranges::find_if(pools, [&](const auto& instance) {
        return instance && instance->name.find(prefab.Name()) != std::string::npos;
    });
    if (idle == pools.end()) return prefab.Instantiate({.active = false});
    engine::Object& instance = **idle;
    pools.erase(idle);
    return instance;
}

}  // namespace foundation
