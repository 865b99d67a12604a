/*
 * Moves the cars and works the gate, while ParkingManager holds the queue and the count of slots.
 * The spawner adds at most one car a frame, and the gate admits the head of the queue.
 * PackingInteractive and ParkingGate share only the manager's isTouchedPaker flag.
 */
#include "hotel/parking/Cars.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "engine/ui/Text.h"
#include "foundation/core/Tags.h"
#include "hotel/parking/ParkingManager.h"

namespace hotel {
namespace {

/// Metres per step.
constexpr float kCarStep = 0.2f;
constexpr float kAdmissionSeconds = 1.0f;

bool CanWorkGate(const Collider& other) { return other.HasTag(tags::kPlayer) || other.HasTag(tags::kParker); }

}  // namespace

void CarController::QueueAt(Vec3 place) {
    // A waiting car can be sent on before it has arrived, as each admission moves the queue up.
    // Ending the old drive keeps two routines from pulling it to different places.
    StopAllRoutines();
    Start(DriveTo(place));
}

void CarController::Park(Vec3 place, float seconds) {
    StopAllRoutines();
    Start(DriveInAndStay(place, seconds));
}

Routine CarController::DriveTo(Vec3 place) {
    if (engine::Distance(Position(), place) > kCarStep) Self().LookAt(place);
    // MoveTowards does not overshoot and ends on the place itself, so the exact comparison is
    // reached. A place 0.5 m away takes three steps: 0.2, 0.2 and the last 0.1.
    for (Vec3 at = Position(); at != place;) {
        at = engine::MoveTowards(at, place, kCarStep);
        Self().SetPosition(at);
        co_await engine::NextFrame();
    }
}

Routine CarController::DriveInAndStay(Vec3 place, float seconds) {
    co_await DriveTo(place);
    co_await engine::Seconds(seconds);
    // This also frees the slot, since FreeSlots counts only the cars that still exist.
    Self().Destroy();
}

void CarSpawner::OnUpdate() {
    ParkingManager& parking = *ParkingManager::Instance();
    if (!parking.HasRoomInQueue()) return;
    parking.Enqueue(engine::Random::Pick(cars).Instantiate({.parent = &Self()}).Require<CarController>());
}

void ParkingGate::OnTriggerStay(Collider& other) {
    ParkingManager& parking = *ParkingManager::Instance();
    if (!parking.isTouchedPaker || !other.HasTag(tags::kCar)) return;
    if (!parking.IsNextInQueue(other.Self().Require<CarController>())) return;
    if (parking.FreeSlots() <= 0) return parking.SetGateOpen(false);

    // Time adds up only while all the checks above pass. When they fail the timer keeps its value,
    // so a wait that is broken off resumes where it stopped.
    timer += engine::Time::Delta();
    if (timer <= kAdmissionSeconds) return;
    timer = 0;
    parking.AdmitNext();
}

void ParkingGate::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kCar)) ParkingManager::Instance()->SetGateOpen(false);
}

void PackingInteractive::OnTriggerStay(Collider& other) {
    // Set again on every stay. If the player and the attendant are both here and one leaves, the
    // exit clears the flag and the other's next stay restores it.
    if (CanWorkGate(other)) ParkingManager::Instance()->isTouchedPaker = true;
}

void PackingInteractive::OnTriggerExit(Collider& other) {
    if (!CanWorkGate(other)) return;
    ParkingManager::Instance()->isTouchedPaker = false;
    ParkingManager::Instance()->SetGateOpen(false);
}

void ParkingCarSlot::OnUpdate() {
    const int slots = ParkingManager::Instance()->FreeSlots();
    // The text is rebuilt only when the count changes. shownSlots starts at -1, so a first count
    // of 0 is drawn too.
    if (slots == shownSlots) return;
    shownSlots = slots;
    slottingText->Set(fmt::format("{:03}", slots));
    slottingText->Self().SetActive(slots > 0);
    fullText->SetActive(slots <= 0);
}

}  // namespace hotel
