#pragma once

#include "restaurant/Forward.h"

namespace restaurant {

/// A trigger in which carriers get rid of what they hold: the player once the finger is lifted, and staff, who are
/// tagged "Barman", when they have come for that.
class CircleTrash : public Component {
protected:
    /// What it does to the player.
    virtual void Throwing(HumanHold& carrier) = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The player has come in and has not thrown yet.
    bool throwing = false;
};

/// Takes beers and dishes, one at a time.
class Fridge : public CircleTrash {
    void Throwing(HumanHold& carrier) override;
};

/// Takes a tower.
class TrashBoomgBeer : public CircleTrash {
    void Throwing(HumanHold& carrier) override;
};

}  // namespace restaurant
