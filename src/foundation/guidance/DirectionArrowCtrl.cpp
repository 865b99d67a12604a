/*
 * Keeps the arrow on the level line from start to finish, posing it when the points are set and
 * again in each late update, until its own flag or its tied marker's ends it.
 */
#include "foundation/guidance/DirectionArrowCtrl.h"

#include "foundation/core/Keys.h"
#include "foundation/guidance/DestinationArrowCtrl.h"

namespace foundation {

void DirectionArrowCtrl::SetPoint(engine::Ref<engine::Object> start, engine::Ref<engine::Object> finish) {
    pointStart = start;
    pointFinish = finish;
    Direction();
}

void DirectionArrowCtrl::OnEnable() {
    destination = nullptr;
    isDone = false;
    bus::ListenWhileEnabled(keys::DirectionArrowDone, this, &DirectionArrowCtrl::Done);
}

// Late, so that it keeps up with the player.
void DirectionArrowCtrl::OnLateUpdate() {
    if (isDone || (destination && destination->IsDone())) return Self().SetActive(false);
    Direction();
}

void DirectionArrowCtrl::Direction() {
    if (!pointStart || !pointFinish) return;
    const engine::Vec3 direction = engine::Normalized(engine::Flat(pointFinish->Position() - pointStart->Position()));
    // With one point straight above the other there is no way to face, so the last pose stays.
    if (direction != engine::Vec3(0)) {
        Self().SetPose(pointStart->Position() + direction * distanceFromPointStart, engine::LookRotation(direction));
    }
    // Measured from the arrow, not the start: on level floor, 1.5 ahead with a limit of 3, it
    // hides once the start is within 4.5.
    if (arrow) arrow->SetActive(engine::Distance(Position(), pointFinish->Position()) > distanceLimit);
}

}  // namespace foundation
