/*
 * Hands out the pool's sunbeds and towels. Each step the shelf shows its stock, and the manager
 * sends the first waiting couple for a towel if a sunbed is free.
 */
#include "pool/facilities/PoolManager.h"

#include <algorithm>

#include "pool/facilities/SeaSeat.h"

namespace pool {

// Capped at the capacity: with 6 of 6, one more delivery leaves 6.
void TowelShelf::Refill() { towelAmountRemaining = std::min(towelAmountRemaining + 1, towelAmount); }

void TowelShelf::OnUpdate() {
    receivePoint->SetActive(towelAmountRemaining > 0);
    for (int i = 0; i < std::ssize(towelGameObjects); ++i) towelGameObjects[i]->SetActive(i < towelAmountRemaining);
}

void PoolManager::OnFindReferences() { seats = FindParts<SeaSeat>(*this); }

Ref<PointController> PoolManager::GetAvailableWaitPoint(const Points& points) const {
    return IsUnlocked() ? FirstFree(points) : nullptr;
}

Ref<SeaSeat> PoolManager::GetAvailableSeaSeat() const { return FirstThat(seats, &SeaSeat::IsAvailable); }

Ref<Soilable> PoolManager::GetDirtySeaSeat() const { return LongestDirty(seats); }

void PoolManager::OnUpdate() {
    // The head stays in the queue until it has its towel, so no towel is promised twice.
    if (waitCouples.empty() || waitCouples.front()->HasSeaSeat() || towelShelf->towelAmountRemaining <= 0) return;
    // With no sunbed free, the head keeps its place and the couples behind it wait too.
    if (const auto seat = GetAvailableSeaSeat()) waitCouples.front()->GoToTakeTowel(*seat);
}

}  // namespace pool
