/*
 * Hands out lobby seats and, on a countdown, lays a money bag near the player. OnUpdate picks the
 * moment, GetSpawnPointNearest the place, and SpawnGiftPerTime marks the place as filled and takes
 * the bag from the pool.
 */
#include "hotel/lobby/LobbyManager.h"

#include <algorithm>

#include <limits>

#include "foundation/core/ObjectPooling.h"
#include "foundation/player/Avatar.h"
#include "hotel/lobby/ItemPicker.h"
#include "hotel/state/GameManager.h"

namespace hotel {
namespace {

/// A player with more cash than this needs no bag.
constexpr int kShortOfCash = 1000;
/// No bag appears underfoot.
constexpr float kNearestBag = 2.0f;

}  // namespace

Ref<foundation::WaitingPoint> LobbyManager::GetSittingPointAvailable() {
    return foundation::TakeFirstFree(waitingPoints);
}

// The list must not be empty, because its first entry is read at once; OnUpdate checks this before
// the call.
Ref<foundation::WaitingPoint> LobbyManager::GetSpawnPointNearest() const {
    const Vec3 player = foundation::Avatar::Current()->Position();
    Ref<foundation::WaitingPoint> nearest = listSpawnPosGifts.front();
    float best = std::numeric_limits<float>::max();
    for (const auto& place : listSpawnPosGifts) {
        const float distance = engine::Distance(place->Position(), player);
        // With free, active places at 1.5, 4 and 3 from the player, the first is too near, 4 is
        // kept for the moment, and 3 replaces it.
        if (place->isFill || !place->Self().ActiveInHierarchy() || distance < kNearestBag || distance >= best) continue;
        best = distance;
        nearest = place;
    }
    return nearest;
}

void LobbyManager::OnUpdate() {
    timer = std::max(timer - engine::Time::Delta(), 0.0f);
    if (timer > 0 || listSpawnPosGifts.empty()) return;
    const GameManager& game = *GameManager::Instance();
    // The timer stays at 0 while either condition fails, so a bag comes in the first frame in
    // which both hold.
    if (game.collectedMoney > kShortOfCash || game.levelExp < GameManager::kStaffLevel) return;

    timer = timeToSpawn;
    SpawnGiftPerTime(GetSpawnPointNearest());
}

void LobbyManager::SpawnGiftPerTime(Ref<foundation::WaitingPoint> place) {
    place->isFill = true;
    bag = foundation::ObjectPooling::Instance()->GetGameObject(adsGiftMoneyBag, place->Position());
    bag->Require<ItemPicker>().spawnPoint = place;
    bag->SetActive(true);
}

}  // namespace hotel
