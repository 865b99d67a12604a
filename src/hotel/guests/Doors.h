#pragma once

#include "hotel/Forward.h"

namespace hotel {

/// A room's door: a trigger somewhere under the room, which opens for guests, cleaners and a player who may enter.
class GateRoom : public Component {
public:
    /// Triggers "open" and "close".
    Ref<Animator> animator;

private:
    void OnFindReferences() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<RoomCtrl> roomCtrl;
};

/// A cubicle's door: a trigger that swings it open for a guest.
class ToiletDoor : public Component {
public:
    /// The trigger "OpenDoor" plays the state "ToiletDoor" or "ToiletDoorRight", which ends by itself.
    Ref<Animator> animator;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A trigger under a room, in front of its barrier. A player who lingers in it drives the guests away.
class AngryEmoji : public Component {
private:
    void OnFindReferences() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<RoomCtrl> roomCtrl;
};

/// Fires the trigger "open" or "close", and takes back the other one if it is still waiting.
void SwingGate(Animator& gate, bool open);

}  // namespace hotel
