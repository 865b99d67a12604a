/*
 * Creates intruders below the spawner and sends each to a free point, if there is one.
 * SneakerSpawner runs its own timer and keeps a list of those still at large, which decides
 * whether the mud queue is held; ThiefSpawner relies on scheduled calls and keeps no list. Both
 * ask at their first frame whether the tutorial is pending.
 */
#include "pool/thieves/ThiefSpawners.h"

#include "engine/timing/Time.h"
#include "pool/facilities/MudBaths.h"
#include "pool/tables/PoolTables.h"
#include "pool/thieves/FishPool.h"
#include "pool/thieves/Thieves.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

/// Empty when there is no point to send it to.
template <class Thief>
Ref<Thief> Send(const engine::Template& prefab, Object& from, const Ref<PointController>& point, Object& exitPoint) {
    if (!point) return nullptr;
    auto& thief = prefab.Instantiate({.parent = &from}).Require<Thief>();
    thief.Initialize(*point, exitPoint);
    return thief;
}

}  // namespace

void SneakerSpawner::OnFirstFrame() {
    // Read once, so finishing the tutorial does not start the regular visits within the same
    // scene.
    isTut = TutorialPool::IsPending();
    if (!isTut) return;
    MudBathManager::Instance()->isAngryCus = true;
    SpawnThief();
}

void SneakerSpawner::OnUpdate() {
    // Comes before the list is read below, so that the queue is released in the same update that
    // drops the last peeper.
    std::erase_if(sneakerList, [](const auto& thief) { return !thief || thief->IsLeaving(); });
    if (isTut) return;
    MudBathManager::Instance()->isAngryCus = !sneakerList.empty();
    timer += engine::Time::Delta();
    if (timer < PoolTimings::Load().sneakerSpawnTime) return;
    // Restarts even if no point turns out to be free, so the next attempt comes a whole interval
    // later.
    timer = 0;
    SpawnThief();
}

void SneakerSpawner::SpawnThief() {
    const auto point = MudBathManager::Instance()->GetAvailableSneakPoint();
    if (const auto thief = Send<SneakerController>(sneakerPrefab, Self(), point, *exitPoint))
        sneakerList.push_back(thief);
}

void ThiefSpawner::OnFirstFrame() {
    const float spawnTime = PoolTimings::Load().thiefSpawnTime;
    if (TutorialPool::IsPending()) return Invoke("SpawnThief", spawnTime, &ThiefSpawner::SpawnThief);
    InvokeRepeating("SpawnThief", spawnTime, spawnTime, &ThiefSpawner::SpawnThief);
}

void ThiefSpawner::SpawnThief() {
    Send<ThiefController>(thiefPrefab, Self(), FishPoolManager::Instance()->GetAvailableCatchPoint(), *exitPoint);
}

}  // namespace pool
