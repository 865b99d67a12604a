#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "pool/guests/GuestCouple.h"

namespace pool {

/// Keeps the desk's queue full. Couples appear at its object, and become its children.
class GuestSpawner : public foundation::Singleton<GuestSpawner> {
public:
    /// Each makes one Guest, on its root. A couple is the next man, who swims, and the next woman.
    std::vector<engine::Template> maleList;
    std::vector<engine::Template> femaleList;
    Ref<Object> exitPoint;

    /// The desk's queue.
    CoupleQueue guestCouples;
    /// While this is set, only the tutorial's one couple comes.
    bool isTut = false;

    /// Does nothing while the queue is full.
    void SpawnCouple();

private:
    void OnCreateInstance() override;
    void OnUpdate() override;

    std::size_t maleIndex = 0;
    std::size_t femaleIndex = 0;
    float timer = 0;
    bool hasSpawned = false;
};

}  // namespace pool
