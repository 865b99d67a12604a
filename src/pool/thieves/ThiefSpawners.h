#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "pool/Forward.h"

namespace pool {

/// Sends peepers from its object to the mud baths' sneak points, and holds the mud queue while any is there. On a visit
/// that began with the tutorial it sends one, and leaves the queue to the tutorial.
class SneakerSpawner : public foundation::MoskSingleton<SneakerSpawner> {
public:
    /// Its root carries a SneakerController.
    engine::Template sneakerPrefab;
    Ref<Object> exitPoint;

    /// Those that have not been caught.
    Refs<SneakerController> sneakerList;

    /// Whether the player should be told of them.
    bool IsAlarmed() const { return !isTut && !sneakerList.empty(); }
    void SpawnThief();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    bool isTut = false;
    float timer = 0;
};

/// Sends anglers from its object to the fish pool's catch points: only one, on a visit that began with the tutorial.
class ThiefSpawner : public foundation::Singleton<ThiefSpawner> {
public:
    /// Its root carries a ThiefController.
    engine::Template thiefPrefab;
    Ref<Object> exitPoint;

    void SpawnThief();

private:
    void OnFirstFrame() override;
};

}  // namespace pool
