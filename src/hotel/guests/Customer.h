#pragma once

#include <functional>

#include "hotel/Forward.h"

namespace hotel {

/// One guest, from the check-in to the exit. The man sleeps, uses the toilet and fetches the woman, who waits for him.
///
/// Its object is tagged "Customer" and carries a NavAgent and a trigger. Optionally, a hidden child with a
/// `foundation::ItemRoot` is shown after the toilet. At a bed, toilet or seat it turns the way that place faces.
class Customer : public Component {
public:
    enum class Face { WakeUp, Sleep, Angry };

    /// Bools "Walk" and "ToBed", floats "pee" and "WalkBlend", triggers "isSitting" and "stopSitting".
    Ref<Animator> anim;
    float bedAndToiletTime = 8.0f;
    /// Optional, and hidden at first.
    Ref<Object> angryEmoji;
    /// Optional.
    std::function<void(Face)> changeFace;

    /// Rides along with the couple.
    void JoinCouple(Multiple& couple);
    void SetWalking(bool walking);
    void GotoRoom(RoomCtrl& room, Object& bedPoint, bool usesToilet);

private:
    void OnTriggerEnter(Collider& other) override;

    Routine Stay(Ref<Object> bedPoint);
    Routine BedTime();
    Routine VisitToilet();
    Routine FetchPartner();
    Routine WaitForPartner();
    Routine WalkTo(Ref<Object> place);
    void SetOffFor(Vec3 point);
    void StandAt(const Object& place);
    void ChangeFace(Face face) const;
    Customer& Partner() const;

    Ref<Multiple> multiple;
    Ref<RoomCtrl> roomManager;
    Ref<engine::NavAgent> agent;
    bool isTolet = true;
    bool isAngry = false;
    /// The next toilet area that it enters is paid.
    bool gotoToilet = false;
    bool reachExitPoint = false;
};

}  // namespace hotel
