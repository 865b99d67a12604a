#pragma once

#include "engine/scene/Template.h"
#include "hotel/Forward.h"

namespace hotel {

/// A car, facing +z. Its object is tagged "Car" and carries a trigger.
class CarController : public Component {
public:
    void QueueAt(Vec3 place);
    /// Drives in, parks for that long and is gone.
    void Park(Vec3 place, float seconds);

private:
    Routine DriveTo(Vec3 place);
    Routine DriveInAndStay(Vec3 place, float seconds);
};

/// Keeps the car park's queue full, with cars that appear at its own pose.
class CarSpawner : public Component {
public:
    std::vector<engine::Template> cars;

private:
    void OnUpdate() override;
};

/// The trigger at the gate, which lets a car in each second while someone works it and a slot is free.
class ParkingGate : public Component {
private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float timer = 0;
};

/// The trigger in which the player or the attendant works the gate.
class PackingInteractive : public Component {
private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The sign that counts the free slots.
class ParkingCarSlot : public Component {
public:
    Ref<engine::Text> slottingText;
    /// Shown instead when there is none.
    Ref<Object> fullText;

private:
    void OnUpdate() override;

    int shownSlots = -1;
};

}  // namespace hotel
