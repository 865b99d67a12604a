#pragma once

#include "engine/scene/Signal.h"
#include "pool/Forward.h"
#include "pool/guests/Guest.h"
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

    void GoToDesk(PointController& point);
    void GoToRCCWaitPoint(PointController& point);
    /// Gives up its place in a queue, if it has one, and takes this one, in the same queue.
    void QueueAt(PointController& point);
    void LeaveQueue();

    // Whether both stand at the place that a facility waits for.
    bool CheckArrivedDeskWaitPoint() const { return BothArrivedAt(Stop::DeskWaitPoint); }
    bool CheckArrivedRCCWaitPoint() const { return BothArrivedAt(Stop::RCCWaitPoint); }
    bool CheckArrivedSaunaWaitPoint() const { return BothArrivedAt(Stop::SaunaWaitPoint); }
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
    Routine GoToSwim();
    Routine GoToMudBathWaitPoint();
    Routine Bathe(Ref<MudBath> bath);
    Routine GoToSaunaWaitPoint(Ref<Guest> guest);
    Routine Sweat(Ref<SaunaRoomController> room);
    /// Waits for one of the tests below.
    Routine Arrival(bool (GuestCouple::*test)() const);
    void SetPose(float idle, float gait);
    void Head(Stop stop);
    bool BothArrivedAt(Stop stop) const { return swimmer->HasArrivedAt(stop) && bather->HasArrivedAt(stop); }

    bool CheckArrivedRCCRoom() const { return BothArrivedAt(Stop::RCCRoom); }
    bool CheckArrivedPoolWaitPoint() const { return BothArrivedAt(Stop::PoolWaitPoint); }
    bool CheckArrivedTowelPoint() const { return BothArrivedAt(Stop::TowelPoint); }
    bool CheckArrivedSunbed() const { return BothArrivedAt(Stop::Sunbed); }
    bool CheckArrivedSwim() const { return swimmer->HasArrivedAt(Stop::Swim); }
    bool CheckArrivedMudBathWaitPoint() const { return bather->HasArrivedAt(Stop::MudBathWaitPoint); }
    bool CheckArrivedMudBath() const { return bather->HasArrivedAt(Stop::MudBath); }
    bool CheckArrivedSaunaRoom() const { return BothArrivedAt(Stop::SaunaRoom); }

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
