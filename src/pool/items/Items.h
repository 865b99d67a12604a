#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "pool/Forward.h"
#include "pool/tables/PoolTables.h"

namespace pool {

/// A pickup, on the root of its template beside a trigger. Stopping on it opens the offer.
class ItemDetector : public Component {
public:
    explicit ItemDetector(int idItem) : itemAdsSo(ItemAdsSO::Load(idItem)) {}

    const ItemAdsSO& itemAdsSo;
    /// The ride itself, which the offer shows.
    engine::Model meshItem;

private:
    void OnTriggerStay(Collider& other) override;
};

/// An item in use: an inactive child of the avatar that shows the ride, and lends the avatar its speed while active.
class ItemAdsController : public Component {
public:
    explicit ItemAdsController(int idItem) : itemAdsSo(ItemAdsSO::Load(idItem)) {}

    const ItemAdsSO& itemAdsSo;
    /// Takes the place of the footsteps.
    const engine::AudioClip* itemClip = nullptr;
    /// Optional: where the avatar's `PlayerHold::holdPos` lies meanwhile.
    std::optional<Vec3> playerHoldPos;
    /// Optional: it has the bool "isMove".
    Ref<Animator> anim;

    float TimeLeft() const { return timer; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void PutAway();

    float timer = 0;
    const engine::AudioClip* clipDefault = nullptr;
    Vec3 defaultHoldPos;
};

/// After the tutorial, keeps one pickup lying near the player, except while an item is on offer or in use.
class ItemAdsManager : public foundation::MoskSingleton<ItemAdsManager> {
public:
    /// Both by `idItem`: the pickups, and the items on the avatar.
    std::vector<engine::Template> itemSpawns;
    Refs<ItemAdsController> listItems;
    /// Clear of every pad and place of work, since a player who stops there gets the offer.
    std::vector<Vec3> listSpawnPos;

    bool isPopupOpen = false;

    Ref<ItemAdsController> ItemInUse() const;
    /// The pickup that is lying about, if any.
    Ref<Object> Spawned() const { return itemSpawned; }
    void DeActiveSpawned();

private:
    void OnUpdate() override;
    void SpawnItem();
    Vec3 GetSpawnPointNearest() const;

    Ref<Object> itemSpawned;
    float timer = 0;
};

}  // namespace pool
