#pragma once

#include "engine/scene/Signal.h"
#include "pool/Forward.h"
#include "pool/tables/PoolTables.h"

namespace pool {

/// Two guests on their way through the spa: desk, changing room, towel, sunbed, a swim for one and a mud bath for the
/// other, sauna, exit. It waits in each facility's queue until that calls it on. The spawner makes it.
class GuestCouple : public Component {
public:
    /// How far each stands from a spot that they share.
    static constexpr float kElbowRoom = 0.35f;

    Ref<Guest> swimmer;
    Ref<Guest> bather;
    float mudBathTime = PoolTimings::Load().mudBathTime;
    float saunaTime = PoolTimings::Load().saunaTime;

    /// For the tutorial, which follows one couple.
    engine::Signal<> reachedPool;
    engine::Signal<> leftSunbed;
    engine::Signal<> leftMudBath;

    /// Gives up its place in a queue, if it has one, and takes this one.
    void QueueAt(PointController& point);
    void LeaveQueue();
    bool BothArrived() const;
    /// Each guest drops one bill on the pile.
    void Pay(MoneyManager& pile) const;

    // Each of these gives up the place in the queue, and takes the facility.
    void GoToRCCRoom(Ref<RCCRoomController> room) { Start(Change(room)); }
    void GoToTakeTowel(Ref<SeaSeat> seat) { Start(Sunbathe(seat)); }
    void GoToMudBath(Ref<MudBath> bath) { Start(Bathe(bath)); }
    void GoToSaunaRoom(Ref<SaunaRoomController> room) { Start(Sweat(room)); }

    /// Whether it has been given a sunbed.
    bool HasSeaSeat() const { return hasSeaSeat; }
    void ExitHotel();

private:
    void OnUpdate() override;

    Routine Change(Ref<RCCRoomController> room);
    Routine Sunbathe(Ref<SeaSeat> seat);
    Routine Swim();
    Routine QueueForMud();
    Routine Bathe(Ref<MudBath> bath);
    Routine MeetForSauna(Ref<Guest> guest);
    Routine Sweat(Ref<SaunaRoomController> room);
    Routine Arrival(Ref<Guest> guest);
    Routine Arrival();
    void SetPose(float idle, float gait);

    /// Its place in whichever queue it is in. The sauna's is apart: the swimmer may be there while the other still
    /// waits for the mud.
    Ref<PointController> waitPoint;
    Ref<PointController> saunaWaitPoint;
    int waitingForSauna = 0;
    bool hasSeaSeat = false;
};

/// A facility's queue, head first.
using CoupleQueue = Refs<GuestCouple>;

/// Takes the head off the queue.
GuestCouple& PopHead(CoupleQueue& queue);
/// Moves each couple to the first free point, if there is one.
void MoveUp(const CoupleQueue& queue, const Points& points);

}  // namespace pool
