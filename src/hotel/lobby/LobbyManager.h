#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "foundation/guidance/WaitingPoint.h"
#include "hotel/Forward.h"

namespace hotel {

/// The lobby's seats, and the money bags that turn up near a player who is short of cash.
class LobbyManager : public foundation::Singleton<LobbyManager> {
public:
    /// Where a guest stands to sit down, with its back to the seat.
    foundation::WaitingPoints waitingPoints;
    /// Where bags may lie, anywhere in the hotel. One under a closed zone doesn't count.
    foundation::WaitingPoints listSpawnPosGifts;
    /// Its root carries an ItemPicker.
    engine::Template adsGiftMoneyBag;
    /// From one bag to the next.
    float timeToSpawn = 60.0f;

    /// Takes the first free seat; empty when there is none.
    Ref<foundation::WaitingPoint> GetSittingPointAvailable();
    /// The latest bag, while it is out.
    Ref<Object> Bag() const { return bag && bag->ActiveSelf() ? bag : nullptr; }
    /// Takes it away.
    void NoThanks() { SetShown(bag, false); }
    /// Brings the next bag soon, after one has been declined.
    void ResetTimeDelay() { timer = 5.0f; }

private:
    void OnUpdate() override;

    Ref<foundation::WaitingPoint> GetSpawnPointNearest() const;
    void SpawnGiftPerTime(Ref<foundation::WaitingPoint> place);

    Ref<Object> bag;
    float timer = 20.0f;
};

}  // namespace hotel
