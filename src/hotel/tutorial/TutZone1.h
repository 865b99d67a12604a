#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// The tour of a new player's first minutes: the first check-in, the first cleaning and two more rooms. It needs only
/// `deskPlace`; the rooms are zone 0's first three. The scene may leave it out.
class TutZone1 : public foundation::MoskSingleton<TutZone1> {
public:
    /// Where the player stands to serve the desk.
    Ref<Object> deskPlace;
    /// How long the player may idle before the camera reminds them of the task.
    float timeDelay = 5.0f;

    /// Whether the tour's first pad has been paid, now or on an earlier day.
    bool IsDone() const { return tut; }

    // The chapters, at which the step list can enter too. Each leads on to the next.
    /// The next check-in is the one that the camera follows to its room.
    void TutFirstGuests() { Begin(FirstGuests()); }
    void TutClean(Ref<RoomCtrl> room) { Begin(CleanRoom(room)); }
    /// Once this pad is paid, the player is led back to the desk.
    void TutAwaitPad(Ref<BuyPoint> pad) { Begin(AwaitPad(pad)); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void Begin(Routine next);
    Routine TutWelcome();
    Routine FirstGuests();
    Routine CleanRoom(Ref<RoomCtrl> room);
    Routine TutOpenRoom2();
    Routine AwaitPad(Ref<BuyPoint> pad);
    Routine TutReturnReceptionDesk();
    Routine TutOpenRoom3();
    Routine ShowDirtyRoom(Ref<RoomCtrl> room);

    void OnCheckIn(Multiple& couple, RoomCtrl& room);
    void OnBlockedByDirt(RoomCtrl& room);
    void SetDone();

    bool tut = false;
    engine::RoutineHandle chapter;
    engine::RoutineHandle dirtHint;
    int checkIns = 0;
    bool awaitsFirstGuests = false;
    Ref<RoomCtrl> firstRoom;

    /// What the camera shows an idle player; empty when there is nothing to remind them of.
    Ref<Object> reminder;
    float timer = 0;
};

}  // namespace hotel
